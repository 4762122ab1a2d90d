// The report as one JSON object: its schema's version, the report's dates, and one member per
// section with typed values.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/ReportFormats.h"

namespace report {
namespace {

using Json = nlohmann::ordered_json;

// A whole number as a number, with the unit written after it when there is one: after one
// blank ("512 KB", "5 %") or straight after it in letters ("1024KB"); the scanners'
// yes-and-no words as flags; any other value (a version "6.18", a serial "1A2B") as its text.
bool PutNumber(Json& fact, const std::string& value) {
    long long parsed = 0;
    const char* const last = value.data() + value.size();
    const auto [end, error] = std::from_chars(value.data(), last, parsed);
    if (error != std::errc() || end == value.data()) return false;
    std::string unit(end, last);
    const bool afterBlank = !unit.empty() && unit[0] == ' ';
    if (afterBlank) unit.erase(0, 1);
    const bool letters = std::all_of(unit.begin(), unit.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '%';
    });
    if (unit.find(' ') != std::string::npos || (!afterBlank && !letters) ||
        (afterBlank && unit.empty()))
        return false;
    fact["value"] = parsed;
    if (!unit.empty()) fact["unit"] = unit;
    return true;
}

void PutValue(Json& fact, const std::string& value) {
    if (PutNumber(fact, value)) return;
    if (value == "是打开的" || value == "亮" || value == "是的") {
        fact["value"] = true;
        fact["text"] = value;
        return;
    }
    if (value == "没有打开！" || value == "灭" || value == "不") {
        fact["value"] = false;
        fact["text"] = value;
        return;
    }
    fact["value"] = value;
}

Json TableRow(const Section& section, const Fact& fact) {
    Json row = Json::array();
    const std::vector<std::string> cells = CellsOf(fact.text);
    for (size_t i = 0; i < cells.size(); ++i) {
        long long number = 0;
        const std::string& cell = cells[i];
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
        // The first column of a table of processes is a number.
        if (i == 0 && !section.columns.empty() && !cell.empty() && error == std::errc() &&
            end == cell.data() + cell.size())
            row.push_back(number);
        else
            row.push_back(cell);
    }
    return row;
}

Json SectionJson(const Section& section) {
    Json json;
    json["title"] = section.title;
    if (!section.columns.empty()) {
        json["columns"] = section.columns;
        json["rows"] = Json::array();
        for (const Fact& fact : section.facts) json["rows"].push_back(TableRow(section, fact));
        return json;
    }
    json["lines"] = Json::array();
    json["facts"] = Json::array();
    for (size_t i = 0; i < section.facts.size(); ++i) {
        const Fact& fact = section.facts[i];
        json["lines"].push_back(fact.text);
        if (section.partsPerLine) {
            for (const LabelledLine& part : PartsOf(fact.text)) {
                Json labelled;
                labelled["label"] = part.label;
                PutValue(labelled, part.value);
                labelled["line"] = i;
                json["facts"].push_back(std::move(labelled));
            }
            continue;
        }
        if (!section.labelled) continue;
        const LabelledLine line = SplitLabel(fact.text);
        if (!line.labelled) continue;
        Json labelled;
        labelled["label"] = line.label;
        PutValue(labelled, line.value);
        json["facts"].push_back(std::move(labelled));
    }
    return json;
}

}  // namespace

std::string JsonBytes(const Report& report) {
    Json json;
    json["schema"] = kJsonSchemaVersion;
    json["startDate"] = report.startDate;
    json["endDate"] = report.endDate;
    json["privateHidden"] = report.privateHidden;
    for (const Section& section : report.sections) json[section.key] = SectionJson(section);
    // Text the system gave that is not UTF-8 is written with replacement characters rather
    // than failing the whole report.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace report
