// A FUSE file system whose statfs never answers, like a dead network server: its root is an
// empty folder, and asking it for its sizes blocks the caller until this program is killed.
// Usage: hung_fuse [--later] MOUNTPOINT. It serves in the foreground, one request at a time,
// and ends with its parent. Mounted with the kind "fuse.hung". With --later, statfs answers
// (an empty 1 MB file system) until the program gets SIGUSR1: an overlay, whose mount asks
// each layer, can be stacked on it first.

#define FUSE_USE_VERSION 31

#include <fuse3/fuse.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    std::memset(st, 0, sizeof *st);
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0) return -ENOENT;
    fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    return 0;
}

volatile sig_atomic_t answering = 0;

void StopAnswering(int) {
    answering = 0;
}

// Once it stops answering, never returns: the single serving thread stays here, so every later
// request waits too.
int StatFs(const char*, struct statvfs* st) {
    if (answering) {
        std::memset(st, 0, sizeof *st);
        st->f_bsize = st->f_frsize = 4096;
        st->f_blocks = 256;
        st->f_namemax = 255;
        return 0;
    }
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    const bool later = argc == 3 && std::strcmp(argv[1], "--later") == 0;
    if (argc != 2 && !later) {
        std::fprintf(stderr, "usage: %s [--later] MOUNTPOINT\n", argv[0]);
        return 2;
    }
    const char* mountPoint = argv[argc - 1];
    if (later) {
        answering = 1;
        signal(SIGUSR1, StopAnswering);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) return 1;  // the parent is gone already

    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.statfs = StatFs;
    char program[] = "hung_fuse";
    char option[] = "-o";
    char names[] = "fsname=hung,subtype=hung";
    char* args[] = {program, option, names, nullptr};
    fuse_args fargs = FUSE_ARGS_INIT(3, args);
    fuse* fs = fuse_new(&fargs, &operations, sizeof operations, nullptr);
    if (!fs) return 1;
    if (fuse_mount(fs, mountPoint) != 0) {
        fuse_destroy(fs);
        return 1;
    }
    const int result = fuse_loop(fs);
    fuse_unmount(fs);
    fuse_destroy(fs);
    return result == 0 ? 0 : 1;
}
