#pragma once
// A device's record in udev's database (/run/udev/data/<id>): one "X:value" line per fact,
// "E:NAME=value" for each property.

#include <map>
#include <string>
#include <string_view>

namespace text {

// The properties of a record, name to value; lines of other kinds, lines without '=' and a
// last line cut short without its newline are taken as they come (a cut value stays cut).
std::map<std::string, std::string> UdevRecordProperties(std::string_view record);

}  // namespace text
