// The page handed to the browser to print: every text of the sheet window's page, escaped for
// HTML, and the chart as SVG.

#include <gtest/gtest.h>

#include "win32/print_page.h"

TEST(PrintPage, HoldsThePagesTextsEscapedAndTheChart) {
    tubepi::PrintPage page;
    page.title = "Sheet <1> & co";
    page.inputs = {{"Ua", "2000 V"}, {"Q", "\"12\""}};
    page.table = {{"f, MHz", "C1, pF"}, {{"1.8", "387.3"}, {"3.5", "<won't tune>"}}, {"* a note & more"}};
    page.chart.title = "Chart at 1.8 MHz";
    const std::string html = tubepi::win32::PrintPageHtml(page);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    for (const char* text : {"<title>Sheet &lt;1&gt; &amp; co</title>", "Ua: 2000 V", "Q: &quot;12&quot;",
                             "<th>f, MHz</th><th>C1, pF</th>", "<td>1.8</td><td>387.3</td>",
                             "<td>&lt;won&#39;t tune&gt;</td>", "<p>* a note &amp; more</p>", "<svg",
                             "Chart at 1.8 MHz"}) {
        EXPECT_NE(html.find(text), std::string::npos) << text;
    }
}
