#include "sheet/writers/svg_chart.h"

#include <charconv>
#include <iterator>

#include "sheet/writers/xml_text.h"

namespace tubepi::sheet::chart {

namespace {

// The drawing in millimetres: the plot area inside a 180 × 76 mm box, room left for the
// attenuation labels and below for the frequency labels and the axis title.
constexpr double kWidth = 180;
constexpr double kHeight = 76;
constexpr double kLeft = 16;
constexpr double kRight = 174;
constexpr double kTop = 9;
constexpr double kBottom = 62;

// Coordinates to a tenth of a millimetre, written the same whatever the C library's locale.
std::string Mm(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, 1);
    return std::string(buffer, written.ptr);
}

double XMm(double unit) { return kLeft + unit * (kRight - kLeft); }
double YMm(double unit) { return kBottom - unit * (kBottom - kTop); }
std::string X(double unit) { return Mm(XMm(unit)); }
std::string Y(double unit) { return Mm(YMm(unit)); }

std::string Dashes(LineStyle style) { return style == LineStyle::Dashed ? R"( stroke-dasharray="2 1.2")" : ""; }

std::string Label(std::string_view x, std::string_view y, std::string_view anchor, std::string_view text,
                  std::string_view extra = "") {
    return "<text x=\"" + std::string(x) + "\" y=\"" + std::string(y) + "\" text-anchor=\"" + std::string(anchor)
           + "\"" + std::string(extra) + ">" + XmlEscaped(text) + "</text>\n";
}

}  // namespace

std::string SvgOf(const Chart& chart) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + Mm(kWidth) + " "
                      + Mm(kHeight) + "\" width=\"" + Mm(kWidth) + "mm\" height=\"" + Mm(kHeight)
                      + "mm\" font-size=\"3\" font-family=\"Liberation Sans, Arial, sans-serif\">\n";
    svg += Label(Mm(kWidth / 2), "5", "middle", chart.title, " font-size=\"3.6\" font-weight=\"bold\"");
    svg += "<g stroke=\"#ccc\" stroke-width=\"0.2\">\n";
    for (const Tick& tick : chart.x.ticks) {
        svg += "<line x1=\"" + X(tick.position) + "\" y1=\"" + Y(0) + "\" x2=\"" + X(tick.position) + "\" y2=\"" + Y(1)
               + "\"/>\n";
    }
    for (const Tick& tick : chart.y.ticks) {
        svg += "<line x1=\"" + X(0) + "\" y1=\"" + Y(tick.position) + "\" x2=\"" + X(1) + "\" y2=\"" + Y(tick.position)
               + "\"/>\n";
    }
    svg += "</g>\n";
    svg += "<rect x=\"" + X(0) + "\" y=\"" + Y(1) + "\" width=\"" + Mm(kRight - kLeft) + "\" height=\""
           + Mm(kBottom - kTop) + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.3\"/>\n";
    for (const Tick& tick : chart.x.ticks) svg += Label(X(tick.position), Mm(kBottom + 4), "middle", tick.label);
    for (const Tick& tick : chart.y.ticks) svg += Label(Mm(kLeft - 1.5), Mm(YMm(tick.position) + 1), "end", tick.label);
    svg += Label(Mm((kLeft + kRight) / 2), Mm(kBottom + 9.5), "middle", chart.x.title);
    svg += Label(Mm(4), Mm((kTop + kBottom) / 2), "middle", chart.y.title,
                 " transform=\"rotate(-90 4 " + Mm((kTop + kBottom) / 2) + ")\"");

    for (const Marker& marker : chart.markers) {
        svg += "<line x1=\"" + X(marker.x) + "\" y1=\"" + Y(0) + "\" x2=\"" + X(marker.x) + "\" y2=\"" + Y(1)
               + "\" stroke=\"#c00\" stroke-width=\"0.3\"/>\n";
        svg += Label(Mm(XMm(marker.x) - 1), Mm(kTop + 3.5), "end", marker.label, " fill=\"#c00\"");
    }
    for (const Polyline& line : chart.lines) {
        svg += "<polyline fill=\"none\" stroke=\"#004\" stroke-width=\"0.5\"" + Dashes(line.style) + " points=\"";
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (i > 0) svg += ' ';
            svg += X(line.points[i].x) + "," + Y(line.points[i].y);
        }
        svg += "\"/>\n";
    }
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const double y = kTop + 5 + 5 * static_cast<double>(i);
        svg += "<line x1=\"" + Mm(kLeft + 3) + "\" y1=\"" + Mm(y) + "\" x2=\"" + Mm(kLeft + 13) + "\" y2=\"" + Mm(y)
               + "\" stroke=\"#004\" stroke-width=\"0.5\"" + Dashes(chart.legend[i].style) + "/>\n";
        svg += Label(Mm(kLeft + 15), Mm(y + 1), "start", chart.legend[i].label);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace tubepi::sheet::chart
