/*
 * Turns compositor JSON into NativeWindow lists. A sway tree is walked recursively and collects
 * every node that has a pid, while Hyprland's client array is filtered to mapped clients and
 * ordered by focus history. Both go through ReadJson. A syntax error, the wrong top-level shape or
 * a non-object element makes the whole reply nothing rather than a partial list. Pid turns
 * out-of-range or fractional numbers into 0.
 */
#include "platform/os/linux/CompositorReplies.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <limits>

namespace os::linux_ {
namespace {

// The walk recurses once a level: a tree deeper than any real desktop's is refused.
constexpr int kMaxDepth = 256;

std::optional<QJsonDocument> ReadJson(std::string_view json) {
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size())), &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    return document;
}

std::string Text(const QJsonValue& value) {
    return value.isString() ? value.toString().toStdString() : std::string();
}

// A PID as the JSON gives it: a whole number from 1 to the largest pid_t, else 0.
uint32_t Pid(const QJsonValue& value) {
    // A missing or non-numeric value reads as 0 and fails the range test, and the negated test
    // also rejects NaN. The value 1.5 is in range but differs from its truncation 1, so it gives 0
    // too.
    const double pid = value.toDouble(0);
    if (!(pid >= 1 && pid <= std::numeric_limits<int32_t>::max()) ||
        pid != static_cast<int64_t>(pid))
        return 0;
    return static_cast<uint32_t>(pid);
}

bool CollectSwayViews(const QJsonObject& node, int depth, std::vector<NativeWindow>& views) {
    // Going past the limit makes the whole parse return nothing, not a tree cut short.
    if (depth > kMaxDepth) return false;
    if (node.contains(QLatin1String("pid"))) {
        NativeWindow view;
        view.pid = Pid(node.value(QLatin1String("pid")));
        view.title = Text(node.value(QLatin1String("name")));
        view.appId = Text(node.value(QLatin1String("app_id")));
        if (view.appId.empty())
            view.appId = Text(node.value(QLatin1String("window_properties"))
                                  .toObject()
                                  .value(QLatin1String("class")));
        // A missing or non-string shell converts to an empty string, so such views count as not
        // XWayland.
        view.xwayland = node.value(QLatin1String("shell")).toString() == QLatin1String("xwayland");
        views.push_back(std::move(view));
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) {
            // A single non-object child aborts the whole walk, and the reply is then treated as
            // unreadable.
            if (!child.isObject()) return false;
            if (!CollectSwayViews(child.toObject(), depth + 1, views)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<NativeWindow>> ParseSwayTree(std::string_view json) {
    const std::optional<QJsonDocument> document = ReadJson(json);
    if (!document || !document->isObject()) return std::nullopt;
    std::vector<NativeWindow> views;
    if (!CollectSwayViews(document->object(), 0, views)) return std::nullopt;
    return views;
}

std::optional<std::vector<NativeWindow>> ParseHyprlandClients(std::string_view json) {
    const std::optional<QJsonDocument> document = ReadJson(json);
    if (!document || !document->isArray()) return std::nullopt;
    struct Ranked {
        double focus;
        NativeWindow window;
    };
    std::vector<Ranked> clients;
    for (const QJsonValue& value : document->array()) {
        if (!value.isObject()) return std::nullopt;
        const QJsonObject client = value.toObject();
        // The default of true means a client without a "mapped" field counts as mapped; only an
        // explicit false skips it.
        if (!client.value(QLatin1String("mapped")).toBool(true)) continue;
        NativeWindow window;
        window.pid = Pid(client.value(QLatin1String("pid")));
        window.title = Text(client.value(QLatin1String("title")));
        window.appId = Text(client.value(QLatin1String("class")));
        window.xwayland = client.value(QLatin1String("xwayland")).toBool(false);
        // Never focused (-1) or not told: behind every focused one.
        double focus = client.value(QLatin1String("focusHistoryID")).toDouble(-1);
        // With focusHistoryID values 2, -1 and 0, the order becomes 0, then 2, then the
        // never-focused one. stable_sort keeps clients with equal ranks in their array order.
        if (focus < 0) focus = std::numeric_limits<double>::max();
        clients.push_back({focus, std::move(window)});
    }
    std::stable_sort(clients.begin(), clients.end(),
                     [](const Ranked& a, const Ranked& b) { return a.focus < b.focus; });
    std::vector<NativeWindow> windows;
    windows.reserve(clients.size());
    for (Ranked& client : clients) windows.push_back(std::move(client.window));
    return windows;
}

}  // namespace os::linux_
