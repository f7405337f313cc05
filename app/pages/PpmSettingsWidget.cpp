#include "PpmSettingsWidget.h"
#include "ui_PpmSettingsWidget.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

using namespace SettingsRecords;

PpmSettingsWidget::PpmSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PpmSettingsWidget)
{
    ui->setupUi(this);
    connect(ui->pbSetFullThrottle, &QPushButton::clicked, this, &PpmSettingsWidget::setFullThrottle);
    connect(ui->pbSetStopPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setStopPosition);
    connect(ui->pbSetFailSafePosition, &QPushButton::clicked, this, &PpmSettingsWidget::setFailsafePosition);
    connect(ui->pbSetMaxTimingPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setMaxTimingPosition);
    connect(ui->pbSetMinTimingPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setMinTimingPosition);
    m_fields.bind({
        {ui->sbFullThrottlePosition, asIs<double>(&s_MotorDriveSettBle::fullThrottlePosition)},
        {ui->sbStopPosition, asIs<double>(&s_MotorDriveSettBle::stopPosition)},
        {ui->sbFailSafePosition, asIs<double>(&s_MotorDriveSettBle::failSafePosition)},
        {ui->sbMaxTimingPosition, asIs<double>(&s_MotorDriveSettBle::maxTimingPosition)},
        {ui->sbMinTimingPosition, asIs<double>(&s_MotorDriveSettBle::minTimingPosition)},
    });
}

PpmSettingsWidget::~PpmSettingsWidget()
{
    delete ui;
}

s_MotorDriveSettBle PpmSettingsWidget::withPpmSettings(s_MotorDriveSettBle record) const
{
    // The positions and the reserved bytes after them are this page's part
    // of the record: as it was filled, the positions edited since as shown.
    m_fields.copy(m_settings, record);
    std::copy(std::begin(m_settings.reserved20), std::end(m_settings.reserved20), std::begin(record.reserved20));
    return m_fields.read(record);
}

void PpmSettingsWidget::setPpmSettings(const s_MotorDriveSettBle &settings)
{
    m_fields.fill(settings);
    m_settings = settings;
}

void PpmSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
