#pragma once
// The SMBIOS dumps of tests/scan/hardware/data/smbios and what dmidecode decodes of them.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace hardware_test {

inline std::string DumpPath(const std::string& name) {
    return std::string(VANTREL_SOURCE_DIR "/tests/scan/hardware/data/smbios/") + name + ".dump";
}

inline std::string ReadDump(const std::string& name) {
    std::ifstream in(DumpPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One structure as dmidecode prints it: its "Key: Value" lines, and the items of its lists
// ("Characteristics:" and the like) under the key "-".
struct DecodedStructure {
    int type = -1;
    std::map<std::string, std::string> fields;
    std::vector<std::string> items;
};

inline std::string DmidecodePath() {
    for (const char* path : {"/usr/sbin/dmidecode", "/sbin/dmidecode", "/usr/bin/dmidecode"})
        if (std::ifstream(path)) return path;
    return {};
}

// dmidecode's decoding of a dump, structure by structure; empty when it could not run.
inline std::vector<DecodedStructure> Dmidecode(const std::string& dumpPath) {
    const std::string command = DmidecodePath() + " --from-dump '" + dumpPath + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<DecodedStructure> decoded;
    if (!pipe) return decoded;
    std::string output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("Handle 0x", 0) == 0) {
            DecodedStructure s;
            const std::size_t at = line.find("DMI type ");
            s.type = std::stoi(line.substr(at + 9));
            decoded.push_back(s);
        } else if (!decoded.empty() && line.rfind("\t\t", 0) == 0) {
            decoded.back().items.push_back(line.substr(2));
        } else if (!decoded.empty() && line.rfind("\t", 0) == 0) {
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos)
                decoded.back().fields[line.substr(1, colon - 1)] = line.substr(colon + 2);
        }
    }
    return decoded;
}

}  // namespace hardware_test
