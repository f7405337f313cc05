#include "PlotView.h"
#include "ui_PlotView.h"

#include "ControlPanel.h"
#include "LevelGraph.h"
#include "ProgressMessageBox.h"
#include "TraceColours.h"

#include <qcustomplot.h>

#include <QEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcPlot, "viewer.plot")

namespace {

// The progress bar runs to 100 (its default maximum) and starts at 5, before
// the first byte of the samples is read.
constexpr int kProgressStart = 5;
constexpr int kProgressEnd = 100;

// The plot's background (QCustomPlot's own), on which every trace must read.
const QColor kPlotBackground = Qt::white;

// A tracer that skips drawing where its place has no usable pixel: on the NaN
// point of a gap, or far outside the plot. The plus mark's drawing would turn
// such a place into an overflowing rectangle.
class CursorTracer : public QCPItemTracer
{
public:
    using QCPItemTracer::QCPItemTracer;

protected:
    void draw(QCPPainter *painter) override
    {
        updatePosition();
        const QPointF at = position->pixelPosition();
        constexpr double kFar = 1e7;
        if (!(std::abs(at.x()) < kFar && std::abs(at.y()) < kFar))
            return;
        QCPItemTracer::draw(painter);
    }
};

} // namespace

PlotView::PlotView(LogPlot plot, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PlotView>())
{
    ui->setupUi(this);
    ui->splitter->setSizes({height() - 1, 1});
    ui->splitter->setStretchFactor(0, 666);
    if (plot.opened) {
        m_title = plot.title;
        m_incomplete = plot.incomplete;
        buildPlot(plot);
    }
}

PlotView::~PlotView() = default;

std::unique_ptr<PlotView> PlotView::open(const QString &path, QWidget *parent)
{
    // The dialog stays up until the view is built.
    ProgressMessageBox progress;
    progress.setValue(kProgressStart);
    LogPlot plot = loadLogPlot(path, [&progress](quint64 consumed, quint64 total) {
        const double done = total > 0 ? static_cast<double>(consumed) / static_cast<double>(total) : 1.0;
        progress.setValue(kProgressStart + static_cast<int>(done * (kProgressEnd - kProgressStart)));
    });
    return std::make_unique<PlotView>(std::move(plot), parent);
}

void PlotView::buildPlot(LogPlot &plot)
{
    QCustomPlot *customPlot = ui->plot;
    ControlPanel *panel = ui->statisticsPanel;
    panel->clear();

    customPlot->setOpenGl(true, 16);
    customPlot->axisRect()->removeAxis(customPlot->axisRect()->axis(QCPAxis::atLeft));

    panel->addParameter(ControlPanel::timeColumnName(), ParameterStats());

    for (const QString &name : std::as_const(plot.names)) {
        panel->addParameter(name, ParameterStats());

        QCPAxis *axis = customPlot->axisRect()->addAxis(QCPAxis::atLeft);
        axis->setLabel(name);
        axis->setTickLabels(true);
        axis->setLabelPadding(-5);
        axis->setPadding(20);

        QCPGraph *graph = new LevelGraph(customPlot->xAxis, axis);
        graph->setName(name);
        graph->setVisible(false);
        axis->setVisible(false);
        graph->removeFromLegend();

        auto *hover = new CursorTracer(customPlot);
        hover->setStyle(QCPItemTracer::tsNone);
        hover->setVisible(false);
        hover->setLayer(cursorLayer(customPlot));

        auto *start = new CursorTracer(customPlot);
        auto *end = new CursorTracer(customPlot);
        for (QCPItemTracer *tracer : {start, end}) {
            tracer->setStyle(QCPItemTracer::tsPlus);
            tracer->setSize(16);
            tracer->setVisible(false);
            tracer->setLayer(cursorLayer(customPlot));
        }
        parameters.append(PlotParameter{name, axis, graph, hover, start, end});
    }

    customPlot->setInteractions(QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables
                                                  | QCP::iSelectAxes));
    customPlot->setSelectionTolerance(5);
    customPlot->legend->setVisible(true);

    QList<QColor> colours;
    for (int i = 0; i < parameters.size(); ++i) {
        QCPGraph *graph = parameters[i].graph;
        std::vector<PlotPoint> &series = plot.series[static_cast<std::size_t>(i)];
        QVector<QCPGraphData> points;
        points.reserve(static_cast<qsizetype>(series.size()));
        for (const PlotPoint &point : series)
            points.append(QCPGraphData(point.key, point.value));
        std::vector<PlotPoint>().swap(series); // its memory back before the next one is copied
        graph->data()->set(points, true);
        static_cast<LevelGraph *>(graph)->rebuildLevels();
        bindTracers(parameters[i]);

        graph->rescaleValueAxis(true, false);
        const QColor colour = pickTraceColour(*QRandomGenerator::global(), kPlotBackground, colours);
        colours.append(colour);
        graph->setPen(QPen(QBrush(colour), 1, Qt::SolidLine));
    }
    if (!parameters.isEmpty())
        parameters.first().graph->rescaleKeyAxis();

    QSharedPointer<QCPAxisTickerTime> ticker(new QCPAxisTickerTime);
    ticker->setTimeFormat(QStringLiteral("%m:%s:%z"));
    customPlot->xAxis->setTicker(ticker);

    customPlot->axisRect()->setRangeDragAxes(customPlot->xAxis, nullptr);
    customPlot->axisRect()->setRangeZoomAxes(customPlot->xAxis, nullptr);

    // The band's corners follow the time axis horizontally and the axis
    // rectangle vertically, so it always spans the full height of the plot.
    selectionBand = new QCPItemRect(customPlot);
    selectionBand->setLayer(cursorLayer(customPlot));
    for (QCPItemPosition *corner : {selectionBand->topLeft, selectionBand->bottomRight}) {
        corner->setAxes(customPlot->xAxis, nullptr);
        corner->setAxisRect(customPlot->axisRect());
        corner->setTypeX(QCPItemPosition::ptPlotCoords);
        corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    placeBandCorner(true, 0.0);
    placeBandCorner(false, 0.0);
    selectionBand->setVisible(false);
    selectionBand->setBrush(QBrush(QColor(200, 200, 255, 80), Qt::SolidPattern));
    selectionBand->setPen(Qt::NoPen);
    selectionBand->setSelectable(false);

    customPlot->replot(QCustomPlot::rpRefreshHint);
    connectPlotSignals(customPlot);
    if (!parameters.isEmpty())
        panel->enable(parameters.first().name);
    qCDebug(lcPlot) << "built" << parameters.size() << "parameters, OpenGL" << customPlot->openGl();
}

void PlotView::bindTracers(const PlotParameter &parameter)
{
    for (QCPItemTracer *tracer : {parameter.hoverTracer, parameter.startTracer, parameter.endTracer}) {
        if (!parameter.graph->data()->isEmpty())
            tracer->setGraph(parameter.graph);
        // Until the first drawing every tracer stands at key 0.
        tracer->setGraphKey(0.0);
        tracer->position->setCoords(0.0, 0.0);
    }
}

void PlotView::placeBandCorner(bool topLeft, double key)
{
    QCPItemPosition *corner = topLeft ? selectionBand->topLeft : selectionBand->bottomRight;
    corner->setCoords(key, topLeft ? 0.0 : 1.0);
}

void PlotView::connectPlotSignals(QCustomPlot *plot)
{
    rangeSelecting = false;
    connect(plot, &QCustomPlot::selectionChangedByUser, this, [this] { updateSelection(); });
    connect(plot, &QCustomPlot::axisClick, this,
            [this](QCPAxis *axis, QCPAxis::SelectablePart, QMouseEvent *) { onAxisClick(axis); });
    connect(plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent *event) { onMouseMove(event); });
    connect(plot, &QCustomPlot::mousePress, this, [this](QMouseEvent *event) { onMousePress(event); },
            Qt::DirectConnection);
    connect(plot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent *event) { onMouseRelease(event); },
            Qt::DirectConnection);
    connect(ui->statisticsPanel, &ControlPanel::toggled, this,
            [this](const QString &name, bool isEnabled) { setGraphVisible(name, isEnabled); });
}

void PlotView::updateSelection()
{
    QCustomPlot *plot = ui->plot;
    for (QCPAxis *axis : plot->axisRect()->axes())
        axis->setSelectedParts(QCPAxis::spNone);
    for (QCPGraph *graph : plot->selectedGraphs())
        graph->valueAxis()->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels | QCPAxis::spAxisLabel);
    updateDragZoomAxes(plot);
}

void PlotView::updateDragZoomAxes(QCustomPlot *plot)
{
    const QList<QCPGraph *> selected = plot->selectedGraphs();
    if (!selected.isEmpty()) {
        QCPGraph *graph = selected.first();
        plot->axisRect()->setRangeZoomAxes(nullptr, graph->valueAxis());
        plot->axisRect()->setRangeDragAxes(graph->keyAxis(), graph->valueAxis());
    } else {
        plot->axisRect()->setRangeDragAxes(plot->xAxis, nullptr);
        plot->axisRect()->setRangeZoomAxes(plot->xAxis, nullptr);
    }
}

void PlotView::onAxisClick(QCPAxis *axis)
{
    if (!axis || axis->axisType() != QCPAxis::atLeft)
        return;
    const QCPAxis::SelectableParts all = QCPAxis::spAxis | QCPAxis::spTickLabels | QCPAxis::spAxisLabel;
    const QList<QCPGraph *> graphs = axis->graphs();
    if (axis->selectedParts() == all) {
        axis->setSelectedParts(QCPAxis::spNone);
        if (!graphs.isEmpty())
            graphs.first()->setSelection(QCPDataSelection());
    } else {
        axis->setSelectedParts(all);
        if (!graphs.isEmpty())
            graphs.first()->setSelection(QCPDataSelection(QCPDataRange(0, 2147483647)));
    }
    ui->plot->replot(QCustomPlot::rpRefreshHint);
    updateDragZoomAxes(ui->plot);
}

namespace {

constexpr double kNothing = std::numeric_limits<double>::quiet_NaN();

// Where a tracer stands now: on the point of its graph nearest to its graph
// key, placed there at once rather than at the next drawing. Nothing for a
// graph without points.
QPointF tracerPoint(QCPItemTracer *tracer)
{
    if (!tracer->graph())
        return {kNothing, kNothing};
    tracer->updatePosition();
    return {tracer->position->key(), tracer->position->value()};
}

// The interval between the parameter's start and end tracers, with its
// statistics and the given cursor value, into the parameter's panel column.
void showIntervalStatistics(ControlPanel *panel, const PlotParameter &parameter, double cursor)
{
    ParameterStats stats = PlotView::computeStatistics(parameter.graph, parameter.startTracer->graphKey(),
                                                       parameter.endTracer->graphKey());
    stats.cursor = cursor;
    panel->setValues(parameter.name, stats);
}

// The time column for that interval: the points its ends stand on, their
// difference, the cursor key.
ParameterStats intervalTimeStats(const PlotParameter &parameter, double cursorKey)
{
    ParameterStats time;
    time.cursor = cursorKey;
    time.min = tracerPoint(parameter.startTracer).x();
    time.max = tracerPoint(parameter.endTracer).x();
    time.delta = time.max - time.min;
    time.avg = kNothing;
    return time;
}

} // namespace

void PlotView::onMousePress(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return;
    QCustomPlot *plot = ui->plot;
    ControlPanel *panel = ui->statisticsPanel;
    plot->setInteraction(QCP::iRangeDrag, false);

    // The interval starts and ends at the mouse until the mouse moves.
    const double key = plot->xAxis->pixelToCoord(event->position().x());
    ParameterStats time = noInterval(key);
    bool anyEnabled = false;
    for (const PlotParameter &parameter : std::as_const(parameters)) {
        if (!panel->isParameterEnabled(parameter.name))
            continue;
        anyEnabled = true;
        parameter.startTracer->setGraphKey(key);
        parameter.endTracer->setGraphKey(key);
        showIntervalStatistics(panel, parameter, tracerPoint(parameter.endTracer).y());
        time = intervalTimeStats(parameter, key);
    }
    if (anyEnabled) {
        placeBandCorner(true, key);
        placeBandCorner(false, key);
        selectionBand->setVisible(true);
        rangeSelecting = true;
        plot->replot(QCustomPlot::rpRefreshHint);
    }
    panel->setValues(ControlPanel::timeColumnName(), time);
}

ParameterStats PlotView::noInterval(double cursorKey)
{
    ParameterStats time{kNothing, kNothing, kNothing, kNothing, cursorKey};
    return time;
}

void PlotView::onMouseMove(QMouseEvent *event)
{
    moveCursorTo(ui->plot->xAxis->pixelToCoord(event->position().x()));
}

void PlotView::moveCursorTo(double key)
{
    ControlPanel *panel = ui->statisticsPanel;
    ParameterStats time = noInterval(key);
    bool anyEnabled = false;
    if (rangeSelecting)
        placeBandCorner(false, key);
    for (const PlotParameter &parameter : std::as_const(parameters)) {
        if (!panel->isParameterEnabled(parameter.name))
            continue;
        anyEnabled = true;
        // What the panel shows is where the tracers stand after this move:
        // the value at the cursor's time, the interval of the band shown.
        if (rangeSelecting) {
            parameter.endTracer->setGraphKey(key);
            showIntervalStatistics(panel, parameter, tracerPoint(parameter.endTracer).y());
        } else {
            parameter.hoverTracer->setGraphKey(key);
            panel->setCursorValue(parameter.name, tracerPoint(parameter.hoverTracer).y());
        }
        time = intervalTimeStats(parameter, key);
    }
    panel->setValues(ControlPanel::timeColumnName(), time);
    if (anyEnabled)
        queueCursorReplot();
}

QCPLayer *PlotView::cursorLayer(QCustomPlot *plot)
{
    // The plot's own top layer, buffered on its own: redrawing it leaves the
    // graphs' buffers alone.
    return plot->layer(QStringLiteral("overlay"));
}

void PlotView::queueCursorReplot()
{
    // Movements between two frames cost one drawing. Only the tracers and the
    // band move, so only their layer is drawn again.
    if (cursorReplotQueued)
        return;
    cursorReplotQueued = true;
    QTimer::singleShot(0, this, [this] {
        cursorReplotQueued = false;
        cursorLayer(ui->plot)->replot();
    });
}

void PlotView::onMouseRelease(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The drag ends where the button comes up, also when no movement
        // was reported there (outside the plot, or a jump of the pointer).
        if (rangeSelecting)
            moveCursorTo(ui->plot->xAxis->pixelToCoord(event->position().x()));
        ui->plot->setInteraction(QCP::iRangeDrag, true);
    }
    rangeSelecting = false;
}

void PlotView::setGraphVisible(const QString &name, bool visible)
{
    int firstVisible = -1;
    for (int i = 0; i < parameters.size(); ++i) {
        if (parameters[i].graph->visible()) {
            firstVisible = i;
            break;
        }
    }
    const auto it = std::find_if(parameters.cbegin(), parameters.cend(),
                                 [&name](const PlotParameter &p) { return p.name == name; });
    if (it == parameters.cend())
        return;
    const PlotParameter &parameter = *it;

    parameter.graph->setVisible(visible);
    parameter.axis->setVisible(visible);
    // A graph without points has nothing for its tracers to mark.
    const bool tracersVisible = visible && !parameter.graph->data()->isEmpty();
    parameter.hoverTracer->setVisible(tracersVisible);
    parameter.startTracer->setVisible(tracersVisible);
    parameter.endTracer->setVisible(tracersVisible);

    ParameterStats time;
    if (visible) {
        parameter.graph->addToLegend();
        if (firstVisible >= 0) {
            const PlotParameter &shown = parameters[firstVisible];
            parameter.hoverTracer->setGraphKey(shown.hoverTracer->graphKey());
            parameter.startTracer->setGraphKey(shown.startTracer->graphKey());
            parameter.endTracer->setGraphKey(shown.endTracer->graphKey());
        }
        if (selectionBand->visible()) {
            // The interval is the band's, also when no shown graph carries it
            // any more.
            parameter.startTracer->setGraphKey(selectionBand->topLeft->key());
            parameter.endTracer->setGraphKey(selectionBand->bottomRight->key());
        }
        showIntervalStatistics(ui->statisticsPanel, parameter, tracerPoint(parameter.hoverTracer).y());
        time = intervalTimeStats(parameter, parameter.hoverTracer->graphKey());
    } else {
        parameter.graph->removeFromLegend();
    }
    ui->statisticsPanel->setValues(ControlPanel::timeColumnName(), time);
    ui->plot->replot(QCustomPlot::rpRefreshHint);
}

ParameterStats PlotView::computeStatistics(const QCPGraph *graph, double keyA, double keyB)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    const auto byKey = [](const QCPGraphData &point, double key) { return point.key < key; };
    const auto keyBefore = [](double key, const QCPGraphData &point) { return key < point.key; };
    const auto begin = data->constBegin();
    const auto end = data->constEnd();

    ParameterStats stats;
    if (begin == end)
        return {kNothing, kNothing, kNothing, kNothing, 0.0};
    // An end of the interval past the last point takes the last point.
    auto a = std::lower_bound(begin, end, keyA, byKey);
    auto b = std::upper_bound(begin, end, keyB, keyBefore);
    if (a == end)
        --a;
    if (b == end)
        --b;
    stats.delta = b->value - a->value;

    const double lo = std::min(keyA, keyB);
    const double hi = std::max(keyA, keyB);
    auto from = std::lower_bound(begin, end, lo, byKey);
    auto to = std::upper_bound(begin, end, hi, keyBefore);
    if (to != end)
        ++to; // the first point past the interval belongs to it

    double minimum = std::numeric_limits<double>::max();
    double maximum = -std::numeric_limits<double>::max();
    double sum = 0.0;
    qint64 count = 0;
    for (auto it = from; it < to; ++it) {
        const double value = it->value;
        if (std::isnan(value))
            continue;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        sum += value;
        ++count;
    }
    if (count == 0)
        return {kNothing, kNothing, kNothing, kNothing, 0.0};
    stats.min = minimum;
    stats.max = maximum;
    stats.avg = sum / static_cast<double>(count);
    stats.cursor = 0.0;
    return stats;
}

void PlotView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
