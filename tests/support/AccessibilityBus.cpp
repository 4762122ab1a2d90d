/*
 * Starts a private D-Bus session daemon, asks its org.a11y.Bus service for the accessibility bus
 * address, and keeps one QtDBus connection to that bus in a Client. Tree reads the first
 * application listed by the registry level by level, and stores that application's bus name in the
 * Client. The per-node queries send to that stored name, so they read the application of the last
 * Tree call. Every query gives an empty or absent value when the connection never came up or the
 * answer is not a proper reply. The destructor restores the environment and terminates the daemon.
 */
#include "tests/support/AccessibilityBus.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <cstdlib>
#include <sstream>

#include "tests/support/E2e.h"

namespace e2e {
namespace {

// Tree reads depths 0 through 20, so at most 21 levels; objects deeper than that are not listed.
constexpr int kMaxDepth = 20;
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

// QtDBus wants an application object; the test program has none of its own.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "e2e_tests";
    static char* argv[] = {name, nullptr};
    // Only the first call creates the application; later calls find the instance and do nothing.
    // argc and argv are static because QCoreApplication keeps referring to them after
    // construction.
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// (bus name, object path) pairs of an "a(so)" answer.
std::vector<std::pair<QString, QString>> References(const QDBusMessage& reply) {
    std::vector<std::pair<QString, QString>> refs;
    // An error reply or an empty answer yields no references, so callers treat a failed query like
    // an object without children.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return refs;
    const auto arg = reply.arguments().at(0).value<QDBusArgument>();
    arg.beginArray();
    // Each element is a structure of a bus name and an object path, read in that order; only the
    // path's text is kept.
    while (!arg.atEnd()) {
        QString bus;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> bus >> path;
        arg.endStructure();
        refs.emplace_back(bus, path.path());
    }
    arg.endArray();
    return refs;
}

}  // namespace

// Exists only once the accessibility bus has connected, so a null client_ is what Ok and every
// query check.
struct AccessibilityBus::Client {
    QString name;  // our connection's name in QtDBus
    QDBusConnection bus{QString()};
    QString app;  // bus name of the application of the last tree read

    // Sends without waiting; callers wait on the returned call, which lets Tree have many requests
    // in flight at once.
    QDBusPendingCall Call(const QString& dest, const QString& path, const QString& interface,
                          const QString& method, const QVariantList& args = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(dest, path, interface, method);
        message.setArguments(args);
        return bus.asyncCall(message);
    }
};

AccessibilityBus::AccessibilityBus() {
    // The daemon prints its address line, then its pid line. If either is missing, the constructor
    // returns before touching the environment, and the object is not Ok.
    std::istringstream out(
        Run("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null"));
    std::string address, pid;
    if (!std::getline(out, address) || !std::getline(out, pid)) return;
    daemonPid_ = std::atoi(pid.c_str());
    // An empty sessionBus_ later tells the destructor to unset the variable rather than restore
    // it.
    if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS")) sessionBus_ = session;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // Only programs started after this point see the private bus address and the Qt accessibility
    // switch.
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);

    EnsureApplication();
    // QtDBus keys connections by name within the process, so the counter gives each object
    // distinct names; the accessibility connection reuses the same number.
    static int connections = 0;
    const QString sessionName = QStringLiteral("e2e-session-%1").arg(++connections);
    QDBusConnection session =
        QDBusConnection::connectToBus(QString::fromStdString(address), sessionName);
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = session.call(ask);
    // The session connection serves only this one question and is dropped at once.
    QDBusConnection::disconnectFromBus(sessionName);
    // Returning here leaves client_ null, but the environment changes and the daemon remain until
    // the destructor.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
    const QString a11y = reply.arguments().at(0).toString();
    auto client = std::make_unique<Client>();
    client->name = QStringLiteral("e2e-a11y-%1").arg(connections);
    client->bus = QDBusConnection::connectToBus(a11y, client->name);
    // A failed connection still holds its name in QtDBus, so it is removed before giving up.
    if (!client->bus.isConnected()) {
        QDBusConnection::disconnectFromBus(client->name);
        return;
    }
    client_ = std::move(client);
}

AccessibilityBus::~AccessibilityBus() {
    if (client_) QDBusConnection::disconnectFromBus(client_->name);
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    if (sessionBus_.empty()) {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus_.c_str(), 1);
    }
    if (daemonPid_ > 0) kill(daemonPid_, SIGTERM);  // the accessibility bus launcher leaves too
}

bool AccessibilityBus::Ok() const {
    return client_ != nullptr;
}

std::vector<AccessibilityBus::Node> AccessibilityBus::Tree() {
    std::vector<Node> nodes;
    if (!client_) return nodes;
    // The registry root's children are the registered applications; only the first one is read.
    QDBusPendingCall apps = client_->Call(QStringLiteral("org.a11y.atspi.Registry"), kRoot,
                                          kAccessible, QStringLiteral("GetChildren"));
    apps.waitForFinished();
    const auto refs = References(apps.reply());
    if (refs.empty()) return nodes;
    const QString app = refs.front().first;
    // Stored so that Description, Text, ScreenExtents, States and Role address the same
    // application.
    client_->app = app;

    // Breadth-first from the root path. For example, a root with three children sends 2 requests
    // at depth 0, then 6 at depth 1, all of a level before any of its answers is awaited.
    std::vector<QString> level{kRoot};
    for (int depth = 0; !level.empty() && depth <= kMaxDepth; ++depth) {
        std::vector<QDBusPendingCall> names, children;
        for (const QString& path : level) {
            names.push_back(
                client_->Call(app, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")}));
            children.push_back(
                client_->Call(app, path, kAccessible, QStringLiteral("GetChildren")));
        }
        std::vector<QString> next;
        // Answers are read in the order sent, so nodes come level by level, each level in the
        // order the children were reported.
        for (size_t i = 0; i < level.size(); ++i) {
            names[i].waitForFinished();
            const QDBusMessage name = names[i].reply();
            std::string text;
            // A failed or empty Name answer still lists the node, with an empty name.
            if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty())
                text =
                    name.arguments().at(0).value<QDBusVariant>().variant().toString().toStdString();
            nodes.push_back({level[i].toStdString(), text});
            children[i].waitForFinished();
            // The child's bus name is dropped; every request of the next level goes to app.
            for (const auto& [bus, path] : References(children[i].reply())) next.push_back(path);
        }
        level = std::move(next);
    }
    return nodes;
}

std::string AccessibilityBus::Description(const Node& node) {
    if (!client_) return {};
    QDBusPendingCall call =
        client_->Call(client_->app, QString::fromStdString(node.path),
                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                      {kAccessible, QStringLiteral("Description")});
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).value<QDBusVariant>().variant().toString().toStdString();
}

std::string AccessibilityBus::Text(const Node& node) {
    if (!client_) return {};
    QDBusPendingCall call =
        client_->Call(client_->app, QString::fromStdString(node.path),
                      QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).toString().toStdString();
}

std::optional<AccessibilityBus::Extents> AccessibilityBus::ScreenExtents(const Node& node) {
    if (!client_) return std::nullopt;
    constexpr unsigned kScreen = 0;  // ATSPI_COORD_TYPE_SCREEN
    QDBusPendingCall call = client_->Call(client_->app, QString::fromStdString(node.path),
                                          QStringLiteral("org.a11y.atspi.Component"),
                                          QStringLiteral("GetExtents"), {kScreen});
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The answer is one structure of four integers, read as x, y, width, height.
    const auto arg = reply.arguments().at(0).value<QDBusArgument>();
    Extents extents;
    arg.beginStructure();
    arg >> extents.x >> extents.y >> extents.width >> extents.height;
    arg.endStructure();
    return extents;
}

std::vector<unsigned> AccessibilityBus::States(const Node& node) {
    // Empty when there is no client or no proper reply, which Showing and Focusable read as false.
    std::vector<unsigned> words;
    if (!client_) return words;
    QDBusPendingCall call = client_->Call(client_->app, QString::fromStdString(node.path),
                                          kAccessible, QStringLiteral("GetState"));
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return words;
    const auto arg = reply.arguments().at(0).value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        unsigned word = 0;
        arg >> word;
        words.push_back(word);
    }
    arg.endArray();
    return words;
}

bool AccessibilityBus::Showing(const Node& node) {
    constexpr unsigned kShowing = 25;  // ATSPI_STATE_SHOWING: a bit of the first word
    const std::vector<unsigned> words = States(node);
    // Shifts the first word right by 25 and tests the lowest bit: a word of 0x02000000 gives true,
    // 0x01000000 false.
    return !words.empty() && (words[0] >> kShowing & 1u) != 0;
}

bool AccessibilityBus::Focusable(const Node& node) {
    constexpr unsigned kFocusable = 11;  // ATSPI_STATE_FOCUSABLE: a bit of the first word
    const std::vector<unsigned> words = States(node);
    // Same test at bit 11: a first word of 0x800 gives true.
    return !words.empty() && (words[0] >> kFocusable & 1u) != 0;
}

std::string AccessibilityBus::Role(const Node& node) {
    if (!client_) return {};
    QDBusPendingCall call = client_->Call(client_->app, QString::fromStdString(node.path),
                                          kAccessible, QStringLiteral("GetRoleName"));
    call.waitForFinished();
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).toString().toStdString();
}

}  // namespace e2e
