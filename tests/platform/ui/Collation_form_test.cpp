// Sorting as a sorted string list does, in a pinned collation locale.

#include "platform/ui/Collation.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(SortIgnoringCase, OrderInTheLocalesCollation) {
    struct Case {
        const char* locale;
        Texts input, sorted;
    };
    const Case cases[] = {
        // "Default" is sorted with the families, not kept first.
        {"en_US",
         {"Default", "Times New Roman", "Arial", "Courier New"},
         {"Arial", "Courier New", "Default", "Times New Roman"}},
        // Case does not order; equal texts keep their order.
        {"en_US", {"arial", "Batang", "Arial", "ARIAL"}, {"arial", "Arial", "ARIAL", "Batang"}},
        {"en_US", {"verdana", "Tahoma", "symbol"}, {"symbol", "Tahoma", "verdana"}},
        // Chinese collation sorts Chinese names by their reading (fang, hei, kai, song),
        // ahead of Latin ones.
        {"zh_CN",
         {"宋体", "黑体", "楷体_GB2312", "仿宋_GB2312", "Default", "Arial"},
         {"仿宋_GB2312", "黑体", "楷体_GB2312", "宋体", "Arial", "Default"}},
        {"zh_CN", {}, {}},
        // The C collation compares code points; case still does not order, and the texts
        // themselves break a tie.
        {"C",
         {"Zeta_Printer", "alpha", "Beta", "ALPHA", "_under"},
         {"_under", "ALPHA", "alpha", "Beta", "Zeta_Printer"}},
    };
    for (const auto& c : cases) {
        Texts texts = c.input;
        ui::SortIgnoringCase(texts, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(texts, c.sorted) << c.locale << " " << c.input.size();
    }
}

TEST(SortIgnoringCase, TheDefaultIsTheProgramsLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    Texts texts = {"宋体", "黑体"};
    ui::SortIgnoringCase(texts);
    QLocale::setDefault(before);
    EXPECT_EQ(texts, (Texts{"黑体", "宋体"}));
}

}  // namespace
