// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/writers/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "i18n/utf8.h"
#include "sheet/chart_layout.h"
#include "sheet/chart_style.h"
#include "sheet/writers/xml_text.h"

namespace tubepi::sheet::chart {

namespace {

// The drawing in millimetres, 180 × 76 mm, its labels 3 mm high.
constexpr double kWidth = 180;
// One unit of the drawing is one millimetre, so the sizes and stroke widths below are in
// millimetres too.
constexpr double kHeight = 76;
constexpr double kFontSize = 3;
// The height given to a line of text: 3.6 mm, which is also the font size of the chart's title.
constexpr double kLine = 1.2 * kFontSize;
// A page's text cannot be measured before it is shown: a character is taken as wide as a
// Cyrillic letter of Liberation Sans at most, so that no label is thought shorter than it is.
constexpr double kCharacterWidth = 0.62 * kFontSize;

// Handed to LayOut as its way to measure text. It counts characters and not bytes, so a Cyrillic
// letter counts once; five characters are taken as 9.3 mm.
double EstimatedWidth(std::string_view text) {
    return kCharacterWidth * static_cast<double>(utf8::CharacterCount(text));
}

// Coordinates to a tenth of a millimetre, written the same whatever the C library's locale.
std::string Mm(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, 1);
    return std::string(buffer, written.ptr);
}

// The colour as SVG writes it, "#rrggbb".
std::string Hex(Colour colour) {
    // Seven characters are used and no terminating null is written, so the length is given when
    // the string is made.
    char text[8];
    text[0] = '#';
    int at = 1;
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        constexpr char kDigits[] = "0123456789abcdef";
        // The high four bits come first: 0x3c gives 3 and then c.
        text[at++] = kDigits[part >> 4];
        text[at++] = kDigits[part & 0xf];
    }
    return std::string(text, 7);
}

// The leading space lets the result be put straight after another attribute or the tag's name.
std::string Paint(std::string_view attribute, Colour colour) {
    return " " + std::string(attribute) + "=\"" + Hex(colour) + "\"";
}

// A solid line needs no attribute at all; a dashed one has dashes of 2 mm with gaps of 1.2 mm.
std::string Dashes(LineStyle style) { return style == LineStyle::Dashed ? R"( stroke-dasharray="2 1.2")" : ""; }

// The extra text is placed unescaped after the last coordinate, so it must be whole attributes
// with a space in front.
std::string Line(double x1, double y1, double x2, double y2, std::string_view extra = "") {
    return "<line x1=\"" + Mm(x1) + "\" y1=\"" + Mm(y1) + "\" x2=\"" + Mm(x2) + "\" y2=\"" + Mm(y2) + "\"" + std::string(extra)
           + "/>\n";
}

// SVG places text by its baseline and y grows downwards. A quarter of the line, 0.9 mm, is left
// below for the tails of letters.
double Baseline(const Box& box) { return box.bottom - 0.25 * kLine; }

enum class Anchor { Start, Middle, End };

// A text in its box, held at its start, middle or end: the real text is narrower than its box.
std::string Label(const Box& box, std::string_view text, std::string_view extra = "", Anchor anchor = Anchor::Middle) {
    // The point and the anchor name must agree: a text anchored at its end is placed by the right
    // edge of its box, and so on.
    const double x = anchor == Anchor::Start ? box.left : anchor == Anchor::End ? box.right : (box.left + box.right) / 2;
    const char* name = anchor == Anchor::Start ? "start" : anchor == Anchor::End ? "end" : "middle";
    return "<text x=\"" + Mm(x) + "\" y=\"" + Mm(Baseline(box)) + "\" text-anchor=\"" + name + "\"" + std::string(extra)
           + ">" + XmlEscaped(text) + "</text>\n";
}

}  // namespace

// LayOut decides where everything goes and this function only draws it. SVG paints in the order of
// the elements, so the order below matters: background, grid, frame, labels, markers, curves and
// legend.
std::string SvgOf(const Chart& chart) {
    const Layout layout = LayOut(chart, {0, 0, kWidth, kHeight}, {kLine, EstimatedWidth});
    const Box& plot = layout.plot;
    // Positions in the chart are fractions of the plot area, from 0 to 1 along each axis; these
    // two turn them into millimetres.
    const auto x = [&](double unit) { return PlotX(plot, unit); };
    const auto y = [&](double unit) { return PlotY(plot, unit); };
    // The viewBox has the same figures as the size in millimetres, which makes one unit a
    // millimetre. The fill set here is inherited, so texts need no colour of their own unless it
    // differs.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + Mm(kWidth) + " "
                      + Mm(kHeight) + "\" width=\"" + Mm(kWidth) + "mm\" height=\"" + Mm(kHeight)
                      + "mm\" font-size=\"" + Mm(kFontSize) + "\" font-family=\"Liberation Sans, Arial, sans-serif\""
                      + Paint("fill", kStyle.ink) + ">\n";
    svg += "<rect width=\"100%\" height=\"100%\"" + Paint("fill", kStyle.background) + "/>\n";
    svg += Label(layout.title, chart.title, " font-size=\"3.6\" font-weight=\"bold\"");
    // The group's stroke is inherited by the grid lines, which therefore carry only coordinates.
    svg += "<g" + Paint("stroke", kStyle.grid) + " stroke-width=\"0.2\">\n";
    for (const Tick& tick : chart.x.ticks) svg += Line(x(tick.position), y(0), x(tick.position), y(1));
    for (const Tick& tick : chart.y.ticks) svg += Line(x(0), y(tick.position), x(1), y(tick.position));
    svg += "</g>\n";
    // Without fill="none" the frame would inherit the ink fill and hide the grid under it.
    svg += "<rect x=\"" + Mm(plot.left) + "\" y=\"" + Mm(plot.top) + "\" width=\"" + Mm(plot.Width()) + "\" height=\""
           + Mm(plot.Height()) + "\" fill=\"none\"" + Paint("stroke", kStyle.ink) + " stroke-width=\"0.3\"/>\n";
    // A placed label points back to its tick by index, so the layout must come from this same
    // chart.
    for (const PlacedLabel& label : layout.xLabels) svg += Label(label.box, chart.x.ticks[label.index].label);
    for (const PlacedLabel& label : layout.yLabels) svg += Label(label.box, chart.y.ticks[label.index].label, "", Anchor::End);
    svg += Label(layout.xTitle, chart.x.title);
    // Turned about the middle of its box, the y title's box is as wide as the box is high.
    const Box& side = layout.yTitle;
    // The title is laid out as a level line centred on its box and then turned. For a box 3.6 mm
    // wide and 60 mm high centred at (1.8, 38), the level box runs from -28.2 to 31.8 across;
    // turned by -90 degrees it fills the tall box and reads upwards.
    const double middleX = (side.left + side.right) / 2;
    const double middleY = (side.top + side.bottom) / 2;
    const double half = kLine / 2;
    svg += Label({middleX - side.Height() / 2, middleY - half, middleX + side.Height() / 2, middleY + half}, chart.y.title,
                 " transform=\"rotate(-90 " + Mm(middleX) + " " + Mm(middleY) + ")\"");

    for (const Marker& marker : chart.markers) {
        svg += Line(x(marker.x), y(0), x(marker.x), y(1), Paint("stroke", kStyle.marker) + " stroke-width=\"0.3\"");
    }
    for (const PlacedLabel& label : layout.markerLabels) {
        const Marker& marker = chart.markers[label.index];
        // A label whose box ends at or before the marker's line stands to its left and is held at
        // its end, otherwise at its start. The text stays next to its line even when it is
        // narrower than estimated.
        svg += Label(label.box, marker.label, Paint("fill", kStyle.marker), label.box.right <= x(marker.x) ? Anchor::End : Anchor::Start);
    }
    for (const Polyline& line : chart.lines) {
        // A polyline is filled by default, so the inherited ink would fill the area under the
        // curve without fill="none".
        svg += "<polyline fill=\"none\"" + Paint("stroke", kStyle.curve) + " stroke-width=\"0.5\"" + Dashes(line.style)
               + " points=\"";
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (i > 0) svg += ' ';
            svg += Mm(x(line.points[i].x)) + "," + Mm(y(line.points[i].y));
        }
        svg += "\"/>\n";
    }
    for (const PlacedLegendEntry& entry : layout.legend) {
        // The sample repeats the stroke of the curves above; change both together, or the legend
        // no longer matches.
        svg += Line(entry.sampleLeft, entry.y, entry.sampleRight, entry.y,
                    Paint("stroke", kStyle.curve) + " stroke-width=\"0.5\"" + Dashes(chart.legend[entry.index].style));
        svg += Label(entry.label, chart.legend[entry.index].label, "", Anchor::Start);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace tubepi::sheet::chart
