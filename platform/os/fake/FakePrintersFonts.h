#pragma once
// Scripted printers and fonts for tests.

#include <string>
#include <vector>

#include "platform/os/Fonts.h"
#include "platform/os/Printers.h"

namespace os::fake {

// Two local printers of an office by default; `lists` counts how often the server was asked.
class FakePrinters final : public Printers {
  public:
    std::vector<Printer> List() override { return ++lists, printers; }
    std::vector<Printer> printers = {{"HP LaserJet 1020", false, {"USB001"}},
                                     {"Epson LQ-1600K", false, {"LPT1:"}}};
    int lists = 0;
};

// A few families of a Chinese machine by default, in the font library's order.
class FakeFonts final : public Fonts {
  public:
    std::vector<FontFamily> Families() override { return ++lists, families; }
    std::string Language() override { return language; }
    std::vector<FontFamily> families = {{{{"SimSun", "en"}, {"宋体", "zh-cn"}}},
                                        {{{"Arial", "en"}}},
                                        {{{"SimHei", "en"}, {"黑体", "zh-cn"}}},
                                        {{{"Courier New", "en"}}}};
    std::string language = "zh-cn";
    int lists = 0;
};

}  // namespace os::fake
