#include "SimdjsonReader.h"

#include "ZipEntryStream.h"

#include <simdjson.h>

#include <QElapsedTimer>

#include <cstring>
#include <limits>

namespace {

// data.json inflated whole into simdjson's padded buffer, on this thread.
simdjson::padded_string inflated(const std::string &file)
{
    Zippy::ZipEntryStream data(file, "data.json");
    simdjson::padded_string text(static_cast<std::size_t>(data.size()));
    std::size_t at = 0;
    const char *begin = nullptr;
    const char *end = nullptr;
    while (data.next(begin, end)) {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(end - begin), text.size() - at);
        std::memcpy(text.data() + at, begin, n);
        at += n;
    }
    return text;
}

double seconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

} // namespace

FloorTimes measureFloor(const std::string &file)
{
    FloorTimes times;
    QElapsedTimer clock;
    clock.start();
    const simdjson::padded_string text = inflated(file);
    times.inflate = seconds(clock);
    clock.restart();
    simdjson::dom::parser parser;
    simdjson::dom::element document;
    if (parser.parse(text).get(document) != simdjson::SUCCESS)
        return {};
    times.parse = seconds(clock);
    return times;
}

std::size_t simdjsonSeries(const std::string &file, std::size_t parameters, std::size_t reserve,
                           std::vector<std::vector<PlotPoint>> &series)
{
    series.assign(parameters, {});
    for (std::vector<PlotPoint> &one : series)
        one.reserve(reserve);
    const simdjson::padded_string text = inflated(file);
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(text);
    std::size_t points = 0;
    double previous = 0.0;
    for (simdjson::ondemand::value sample : document.get_array()) {
        simdjson::ondemand::object object = sample.get_object();
        const double t = double(object["common"]["time_ms"].get_double()) / 1000.0;
        const bool gap = t - previous > 1.0;
        previous = t;
        std::size_t j = 0;
        for (simdjson::ondemand::value value : object["data"].get_array()) {
            if (j == parameters)
                break;
            if (gap)
                series[j].push_back(PlotPoint{previous + 0.001, std::numeric_limits<double>::quiet_NaN()});
            series[j].push_back(PlotPoint{t, double(value.get_double())});
            ++j;
            ++points;
        }
    }
    return points;
}
