#include "MotorSettingsWidget.h"
#include "ui_MotorSettingsWidget.h"

#include <QEvent>

using namespace SettingsRecords;

MotorSettingsWidget::MotorSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorSettingsWidget)
{
    ui->setupUi(this);
    m_fields.bind({
        {ui->cbRotateDirection, asIs<int>(&s_MotorSettBle::rotateDirection)},
        {ui->cbPoles, poleItem(&s_MotorSettBle::poles)},
        {ui->cbQepDirection, asIs<int>(&s_MotorSettBle::qepDirection)},
        {ui->cbTimingMode, asIs<int>(&s_MotorSettBle::timingMode)},
        {ui->sbTimingMaxBoost, asIs<double>(&s_MotorSettBle::timingMaxBoost)},
        {ui->sbTimingFixedValue, asIs<double>(&s_MotorSettBle::timingFixedValue)},
        {ui->sbPhaseOffset, asIs<int>(&s_MotorSettBle::phaseOffset)},
        {ui->sbQepInitOffset, asIs<int>(&s_MotorSettBle::qepInitOffset)},
        {ui->sbRpmToVolt, asIs<int>(&s_MotorSettBle::rpmToVolt)},
    });
}

MotorSettingsWidget::~MotorSettingsWidget()
{
    delete ui;
}

s_MotorSettBle MotorSettingsWidget::motorSettings() const
{
    return m_fields.read(m_settings);
}

void MotorSettingsWidget::setMotorSettings(const s_MotorSettBle &settings)
{
    m_fields.fill(settings);
    m_settings = settings;
}

void MotorSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
