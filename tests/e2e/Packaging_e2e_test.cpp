// Installs as a packager makes them: `cmake --install` into a DESTDIR in each layout, checked
// file by file; the system layout started from the staged tree, keeping the user's files in
// the user's XDG folders; the Debian package, checked by lintian, unpacked and started; the
// release archive as an ordinary user unpacks it; and the desktop entry of a portable folder.
// The portable tree is the build's own and the system one its sibling (tests/CMakeLists.txt),
// or the other way round.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/E2e.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainCaption[] = "TovikriziV2.00";
constexpr char kReportName[] = "检测报告.txt";
// Set in the staged copy's announcements, so that standard tools find Quillet's window by an
// ASCII name, and so that the window shows it read the installed file.
constexpr char kQuilletCaption[] = "QuilletStaged";
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Client position of Quillet's check box tick: 4-pixel border, 20-pixel strip, the bottom
// bar at the foot of the 409-pixel client area (as in Quillet_e2e_test.cpp).
constexpr int kTickX = 4 + 20 + 154 + 7, kTickY = 4 + 372 + 11 + 8;

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs `command` through the shell; its exit code.
int Status(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveTool(const std::string& name) {
    return Status("command -v " + name + " >/dev/null 2>&1") == 0;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file and link under `root`, as paths relative to it.
std::set<std::string> FilesUnder(const std::string& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory() || entry.is_symlink())
            files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(const std::string& path) {
    const std::string bytes = Read(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto at = [&](size_t i) {
        return (static_cast<unsigned char>(bytes[i]) << 24) |
               (static_cast<unsigned char>(bytes[i + 1]) << 16) |
               (static_cast<unsigned char>(bytes[i + 2]) << 8) |
               static_cast<unsigned char>(bytes[i + 3]);
    };
    return {static_cast<int>(at(16)), static_cast<int>(at(20))};
}

bool Executable(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & 0111) != 0;
}

// Ends every program whose executable lies under `folder`: Vantrel starts Quillet detached,
// so the test finds it by where it runs from.
void EndProgramsUnder(const std::string& folder) {
    // Again until a pass finds none: a program may be starting another (the companion) while
    // the first pass walks by.
    for (int pass = 0; pass < 50; ++pass) {
        bool found = false;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc", ec)) {
            const std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            const fs::path exe = fs::read_symlink(entry.path() / "exe", ec);
            if (!ec && exe.string().starts_with(folder)) {
                kill(std::stoi(name), SIGKILL);
                found = true;
            }
        }
        if (!found) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The files an install holds, below its prefix: the icons, then each layout's.
std::set<std::string> IconFiles(const std::string& share) {
    std::set<std::string> files;
    for (const int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        files.insert(share + "/icons/hicolor/" + folder + "/apps/vantrel.png");
    }
    files.insert(share + "/icons/hicolor/scalable/apps/vantrel.svg");
    return files;
}

std::set<std::string> PortableFiles() {
    std::set<std::string> files = IconFiles("share");
    files.insert({"Vantrel", "Quillet", "Quillet.dll", "README.txt", "LICENSE",
                  "install-desktop-entry.sh", "share/applications/vantrel.desktop"});
    return files;
}

std::set<std::string> SystemFiles() {
    std::set<std::string> files = IconFiles("share");
    files.insert({"bin/vantrel", "lib/vantrel/Vantrel", "lib/vantrel/Quillet",
                  "lib/vantrel/Quillet.dll", "share/applications/vantrel.desktop",
                  std::string("share/metainfo/") + VANTREL_APP_ID + ".metainfo.xml",
                  "share/man/man1/vantrel.1.gz", "share/man/man1/quillet.1.gz",
                  "share/man/zh_CN/man1/vantrel.1.gz", "share/man/zh_CN/man1/quillet.1.gz",
                  "share/bash-completion/completions/vantrel", "share/doc/vantrel/copyright",
                  "share/doc/vantrel/changelog.gz"});
    return files;
}

// `files` under `folder`.
std::set<std::string> Under(const std::string& folder, const std::set<std::string>& files) {
    std::set<std::string> under;
    for (const auto& file : files) under.insert(folder + "/" + file);
    return under;
}

// `cmake --install` of `tree` with `prefix`, into `destdir`; its exit code.
int Install(const std::string& tree, const std::string& destdir, const std::string& prefix) {
    return Status("DESTDIR=" + Quoted(destdir) + " cmake --install " + Quoted(tree) + " --prefix " +
                  Quoted(prefix) + " >/dev/null");
}

// The checks both layouts share: the icons drawn at their sizes, the desktop entry valid and
// starting `exec`, the shipped announcements and the licence as in the source.
void ExpectSharedFiles(const std::string& root, const std::string& programs,
                       const std::string& licence, const std::string& exec) {
    for (const int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(root + "/share/icons/hicolor/" + folder + "/apps/vantrel.png"),
                  std::make_pair(size, size))
            << folder;
    }
    const std::string entry = root + "/share/applications/vantrel.desktop";
    EXPECT_EQ(Status("desktop-file-validate " + Quoted(entry)), 0)
        << "desktop-file-validate (package desktop-file-utils) refused it or is missing";
    EXPECT_NE(Read(entry).find("\nExec=" + exec + "\n"), std::string::npos) << Read(entry);
    EXPECT_EQ(Read(programs + "/Quillet.dll"),
              Read(std::string(VANTREL_SOURCE_DIR) + "/companion/Quillet.dll"));
    EXPECT_EQ(Read(licence), Read(std::string(VANTREL_SOURCE_DIR) + "/LICENSE"));
    for (const char* program : {"Vantrel", "Quillet"})
        EXPECT_TRUE(Executable(programs + "/" + program)) << program;
    EXPECT_FALSE(Executable(programs + "/Quillet.dll"));
}

TEST(Packaging, APortableInstallIntoADestdirIsTheOneFolderFileByFile) {
    e2e::TempDir work;
    const std::string stage = work.Path() + "/stage";
    ASSERT_EQ(Install(VANTREL_PORTABLE_TREE, stage, "/opt/vantrel"), 0);
    const std::string root = stage + "/opt/vantrel";
    EXPECT_EQ(FilesUnder(stage), Under("opt/vantrel", PortableFiles()));
    ExpectSharedFiles(root, root, root + "/LICENSE", "Vantrel");
    EXPECT_TRUE(Executable(root + "/install-desktop-entry.sh"));

    // An install over the folder keeps the user's stored choice.
    std::ofstream(root + "/Quillet.dll", std::ios::app) << "[SET]\nShowGG=1\n";
    const std::string edited = Read(root + "/Quillet.dll");
    ASSERT_EQ(Install(VANTREL_PORTABLE_TREE, stage, "/opt/vantrel"), 0);
    EXPECT_EQ(Read(root + "/Quillet.dll"), edited);
}

TEST(Packaging, ASystemInstallIntoADestdirLaysOutProgramsLauncherAndSharedFiles) {
    e2e::TempDir work;
    const std::string stage = work.Path() + "/stage";
    ASSERT_EQ(Install(VANTREL_SYSTEM_TREE, stage, "/usr"), 0);
    const std::string root = stage + "/usr";
    EXPECT_EQ(FilesUnder(stage), Under("usr", SystemFiles()));
    ExpectSharedFiles(root, root + "/lib/vantrel", root + "/share/doc/vantrel/copyright",
                      "vantrel");
    EXPECT_TRUE(Executable(root + "/bin/vantrel"));

    const std::string metainfo = root + "/share/metainfo/" + VANTREL_APP_ID + ".metainfo.xml";
    if (HaveTool("appstreamcli"))
        EXPECT_EQ(Status("appstreamcli validate --no-net " + Quoted(metainfo) + " >/dev/null"), 0);
    else
        ADD_FAILURE() << "appstreamcli is missing (package appstream)";
    EXPECT_NE(Read(metainfo).find(std::string("<release version=\"") + VANTREL_VERSION + "\""),
              std::string::npos);
    const std::string manual = e2e::Run("zcat " + Quoted(root + "/share/man/man1/vantrel.1.gz"));
    EXPECT_TRUE(manual.starts_with(".TH VANTREL 1 ")) << manual;
    EXPECT_NE(manual.find(std::string("\"Vantrel ") + VANTREL_VERSION + "\""), std::string::npos);
    // Every manual page, English and Chinese, renders without a warning and names the report's
    // options where it describes them.
    const struct {
        const char* page;
        const char* holds;
    } manuals[] = {{"man/man1/vantrel.1.gz", "\\-\\-private"},
                   {"man/man1/quillet.1.gz", ".TH QUILLET 1 "},
                   {"man/zh_CN/man1/vantrel.1.gz", "隐去个人信息后另存报告..."},
                   {"man/zh_CN/man1/quillet.1.gz", ".TH QUILLET 1 "}};
    for (const auto& m : manuals) {
        const std::string page = root + "/share/" + m.page;
        EXPECT_NE(e2e::Run("zcat " + Quoted(page)).find(m.holds), std::string::npos) << m.page;
        if (!HaveTool("man")) continue;
        EXPECT_EQ(e2e::Run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l " + Quoted(page) +
                           " 2>&1 >/dev/null"),
                  "")
            << m.page;
    }
    // Bash completes the options and the report's formats.
    const std::string completion = root + "/share/bash-completion/completions/vantrel";
    const auto complete = [&](const std::string& words) {
        return e2e::Run("bash -c " +
                        Quoted("source " + Quoted(completion) + "; COMP_WORDS=(" + words +
                               "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                               "_vantrel; echo ${COMPREPLY[@]}"));
    };
    EXPECT_EQ(complete("vantrel --pri"), "--private\n");
    EXPECT_EQ(complete("vantrel --format=j"), "json\n");
    EXPECT_EQ(complete("vantrel --format="), "text gbk html json\n");
    EXPECT_EQ(e2e::Run("zcat " + Quoted(root + "/share/doc/vantrel/changelog.gz") +
                       " | head -n 1 | cut -d ' ' -f 1,2"),
              std::string("vantrel (") + VANTREL_VERSION + ")\n");
}

// The scalable icon is the drawing of the 256-pixel one: both come from make_icons.py.
TEST(Packaging, TheScalableIconDrawsTheLargestIcon) {
    if (!HaveTool("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is missing (librsvg2-bin)";
    e2e::TempDir work;
    const std::string icons = std::string(VANTREL_SOURCE_DIR) + "/resources/desktop/icons/";
    ASSERT_EQ(Status("rsvg-convert -w 256 -h 256 -o " + Quoted(work.Path() + "/256.png") + " " +
                     Quoted(icons + "vantrel.svg")),
              0);
    EXPECT_EQ(e2e::Run("compare -metric AE " + Quoted(work.Path() + "/256.png") + " " +
                       Quoted(icons + "vantrel-256.png") + " null: 2>&1"),
              "0");
}

// A user's session with empty state and config folders of its own, for programs started from
// an installed tree; ends every program started from that tree when it goes.
class InstalledTree : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        home = work.Path() + "/home";
        state = work.Path() + "/state";
        config = work.Path() + "/config";
        fs::create_directory(home);
    }
    void TearDown() override {
        if (!tree.empty()) EndProgramsUnder(tree);
    }
    // `program` under the user's environment: the base folders ours, nothing else changed.
    std::vector<std::string> As(const std::string& program,
                                const std::vector<std::string>& args = {}) const {
        std::vector<std::string> argv{"HOME=" + home, "XDG_STATE_HOME=" + state,
                                      "XDG_CONFIG_HOME=" + config, program};
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }
    // Starts the launcher of the tree at `prefix` and waits for the main window and the
    // report in the user's state folder.
    void StartVantrel(const std::string& prefix) {
        tree = prefix;
        vantrel = std::make_unique<e2e::Process>("/usr/bin/env", As(prefix + "/bin/vantrel"));
        EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
        EXPECT_TRUE(e2e::WaitForFile(Report())) << Report();
        EXPECT_NE(Read(Report()).find("Tovikriziv2.0"), std::string::npos);
        struct stat st {};
        ASSERT_EQ(stat((state + "/vantrel").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // Nothing is written beside the programs.
        EXPECT_EQ(FilesUnder(prefix + "/lib/vantrel"),
                  (std::set<std::string>{"Vantrel", "Quillet", "Quillet.dll"}));
    }
    std::string Report() const { return state + "/vantrel/" + kReportName; }

    e2e::TempDir work;
    std::string home, state, config;
    std::string tree;
    std::unique_ptr<e2e::Process> vantrel;
};

TEST_F(InstalledTree, TheSystemLayoutKeepsTheReportAndTheChoiceInTheUsersFolders) {
    const std::string stage = work.Path() + "/stage";
    ASSERT_EQ(Install(VANTREL_SYSTEM_TREE, stage, "/usr"), 0);
    const std::string installed = stage + "/usr/lib/vantrel/Quillet.dll";
    std::string shipped = Read(installed);
    const std::string set = "[SET]\n";
    ASSERT_NE(shipped.find(set), std::string::npos);
    shipped.insert(shipped.find(set) + set.size(), std::string("Tit=") + kQuilletCaption + "\n");
    std::ofstream(installed, std::ios::binary | std::ios::trunc) << shipped;

    StartVantrel(stage + "/usr");
    // Vantrel started Quillet, which read the installed announcements: the caption is theirs.
    ASSERT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kQuilletCaption); }));
    EXPECT_FALSE(fs::exists(config));  // reading makes nothing

    // The tick goes into the user's copy, made from the installed file; that stays as it was.
    const std::string copy = config + "/vantrel/Quillet.dll";
    const std::string where = e2e::Run(std::string("xwininfo -name ") + kQuilletCaption +
                                       " | sed -n 's/.*Absolute upper-left [XY]: *//p'");
    std::istringstream at(where);
    int x = 0, y = 0;
    ASSERT_TRUE(at >> x >> y) << where;
    e2e::Run("xdotool mousemove " + std::to_string(x + kTickX) + " " + std::to_string(y + kTickY) +
             " click 1");
    ASSERT_TRUE(e2e::WaitFor([&] { return Read(copy).find("ShowGG=1\n") != std::string::npos; }));
    // The installed text with that one line added.
    std::string copied = Read(copy);
    copied.erase(copied.find("ShowGG=1\n"), std::string("ShowGG=1\n").size());
    EXPECT_EQ(copied, shipped);
    EXPECT_EQ(Read(installed), shipped);
    struct stat st {};
    ASSERT_EQ(stat((config + "/vantrel").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // The next automatic start reads the user's copy first, and ends without showing.
    EndProgramsUnder(tree);
    ASSERT_TRUE(e2e::WaitFor([] { return !e2e::WindowMapped(kQuilletCaption); }));
    e2e::Process again("/usr/bin/env", As(stage + "/usr/lib/vantrel/Quillet", {"1"}));
    EXPECT_EQ(again.Wait(std::chrono::seconds(10)), 1);
}

// The package: its fields, lintian, and the program started from its files.
TEST_F(InstalledTree, TheDebianPackagePassesLintianAndRunsFromItsFiles) {
    // lintian judges what is shipped: programs built with the sanitizers are not.
    if (VANTREL_SANITIZED) GTEST_SKIP() << "packages are made from a build without sanitizers";
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "lintian"})
        if (!HaveTool(tool)) GTEST_SKIP() << tool << " is missing (packages dpkg-dev, lintian)";
    const std::string pack = work.Path() + "/pack";
    const std::string made = e2e::Run(
        "cpack -G DEB --config " + Quoted(std::string(VANTREL_SYSTEM_TREE) + "/CPackConfig.cmake") +
        " -B " + Quoted(pack) + " 2>&1; echo \"exit $?\"");
    ASSERT_NE(made.find("exit 0\n"), std::string::npos) << made;
    const std::string deb = e2e::Run("ls " + Quoted(pack) + "/vantrel_*.deb | tr -d '\\n'");
    ASSERT_FALSE(deb.empty());

    const auto field = [&](const std::string& name) {
        return e2e::Run("dpkg-deb -f " + Quoted(deb) + " " + name);
    };
    EXPECT_EQ(field("Package"), "vantrel\n");
    EXPECT_EQ(field("Version"), std::string(VANTREL_VERSION) + "\n");
    // Worked out from the libraries the programs link, by dpkg-shlibdeps; Qt's Chinese words
    // are named by hand.
    std::set<std::string> depends;
    std::istringstream list(field("Depends"));
    for (std::string entry; std::getline(list >> std::ws, entry, ',');)
        depends.insert(entry.substr(0, entry.find_first_of(" \n")));
    for (const char* package :
         {"libc6", "libstdc++6", "libqt6widgets6", "libqt6gui6", "libqt6core6", "libxcb1",
          "libxcb-res0", "libxcb-xkb1", "libx11-6", "libx11-xcb1", "libfontconfig1", "libblkid1",
          "libwayland-client0", "qt6-translations-l10n"})
        EXPECT_TRUE(depends.count(package)) << package << " in " << field("Depends");
    // Loaded when the printers are first listed, so no longer a library the programs link.
    for (const char* package : {"fonts-wqy-zenhei", "libcups2"})
        EXPECT_NE(field("Recommends").find(package), std::string::npos) << package;

    const std::string lintian =
        e2e::Run("lintian --fail-on error,warning " + Quoted(deb) + " 2>&1; echo \"exit $?\"");
    EXPECT_NE(lintian.find("exit 0\n"), std::string::npos) << lintian;
    // No error, and no warning beyond those the README lists (none at present).
    EXPECT_EQ(("\n" + lintian).find("\nE: "), std::string::npos) << lintian;
    EXPECT_EQ(("\n" + lintian).find("\nW: "), std::string::npos) << lintian;

    const std::string root = work.Path() + "/root";
    ASSERT_EQ(Status("dpkg-deb -x " + Quoted(deb) + " " + Quoted(root)), 0);
    EXPECT_EQ(FilesUnder(root), Under("usr", SystemFiles()));
    StartVantrel(root + "/usr");
}

// The release archive as an ordinary user unpacks it, and the desktop entry of its folder.
TEST(Release, TheArchiveUnpackedByAnOrdinaryUserRunsAndWritesItsReportBesideItself) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    if (geteuid() != 0) GTEST_SKIP() << "becoming another user needs root";
    const std::string build = e2e::BinDir() + "/..";
    e2e::TempDir work;
    ASSERT_EQ(Status("cpack -G TGZ --config '" + build + "/CPackConfig.cmake' -B '" + work.Path() +
                     "/pack' >/dev/null"),
              0);
    const std::string archive =
        e2e::Run("ls '" + work.Path() + "'/pack/Vantrel-*-*.tar.gz | head -n 1 | tr -d '\\n'");
    ASSERT_FALSE(archive.empty());

    // An empty folder of the user "nobody", the archive unpacked there by that user.
    const std::string home = work.Path() + "/home";
    const std::string runtime = work.Path() + "/runtime";
    ASSERT_EQ(Status("mkdir -m 700 '" + home + "' '" + runtime + "' && chown nobody '" + home +
                     "' '" + runtime + "' && chmod 755 '" + work.Path() + "'"),
              0);
    const std::string asNobody =
        "setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME='" + home +
        "' XDG_RUNTIME_DIR='" + runtime + "' ";
    ASSERT_EQ(Status("chmod 644 '" + archive + "' && chmod 755 '" + work.Path() + "/pack' && " +
                     asNobody + "tar -xzf '" + archive + "' -C '" + home + "'"),
              0);
    const std::string folder =
        e2e::Run("ls -d '" + home + "'/Vantrel-*/ | head -n 1 | tr -d '\\n'");
    for (const char* name :
         {"Vantrel", "Quillet", "Quillet.dll", "README.txt", "share/applications/vantrel.desktop",
          "share/icons/hicolor/128x128/apps/vantrel.png"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
    EXPECT_EQ(e2e::Run("head -n 1 '" + folder + "README.txt' | cut -d ' ' -f 1,2"),
              std::string("Vantrel ") + VANTREL_VERSION + "\n");
    EXPECT_EQ(Status("desktop-file-validate '" + folder + "share/applications/vantrel.desktop'"),
              0);

    e2e::Process vantrel("/usr/bin/setpriv",
                         {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "env",
                          "HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, folder + "Vantrel"});
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); }));
    EXPECT_TRUE(e2e::WaitForFile(folder + "检测报告.txt"));
    // Vantrel started the companion from the folder, detached: end it by its path.
    e2e::Run("pkill -KILL -f '^" + folder + "Quillet'");
}

TEST(Release, TheDesktopEntryIsRegisteredWithTheFoldersPathAndRemovedAgain) {
    e2e::TempDir home;
    const std::string folder = home.Path() + "/my \"tools\" $HOME";
    fs::create_directories(folder);
    fs::copy_file(e2e::BinDir() + "/Vantrel", folder + "/Vantrel");
    const std::string script = VANTREL_SOURCE_DIR "/scripts/install-desktop-entry.sh";
    const std::string env = "HOME='" + home.Path() + "' XDG_DATA_HOME= ";
    ASSERT_EQ(Status(env + "'" + script + "' '" + folder + "' >/dev/null"), 0);
    const std::string entry = home.Path() + "/.local/share/applications/vantrel.desktop";
    EXPECT_EQ(Status("desktop-file-validate '" + entry + "'"), 0);
    // The Exec line, unquoted as a launcher does, names our program exactly.
    EXPECT_EQ(e2e::Run("grep '^Exec=' '" + entry + "'"),
              "Exec=\"" + home.Path() + "/my \\\\\"tools\\\\\" \\\\$HOME/Vantrel\"\n");
    ASSERT_EQ(Status(env + "'" + script + "' --remove >/dev/null"), 0);
    EXPECT_FALSE(fs::exists(entry));
}

}  // namespace
