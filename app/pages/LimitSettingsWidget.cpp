#include "LimitSettingsWidget.h"
#include "ui_LimitSettingsWidget.h"

#include "Utf8LengthValidator.h"

#include <QEvent>
#include <QTime>

using namespace SettingsRecords;

LimitSettingsWidget::LimitSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LimitSettingsWidget)
{
    ui->setupUi(this);
    Utf8LengthValidator::limit(ui->leSettingsName, kMaxSetNameBytes);
    m_fields.bind({
        {ui->leSettingsName, text(&s_LimitSettBle::settingsName)},
        {ui->cbResetByBattDisconn, asIs<bool>(&s_LimitSettBle::resetByBattDisconn)},
        {ui->teRaceTime, raceTimeS()},
        {ui->dbEnergyRef, energyWh()},
        {ui->sbLimitTimeS, asIs<int>(&s_LimitSettBle::limitTime)},
        {ui->sbRampDownTimeS, asIs<int>(&s_LimitSettBle::rampDownTime)},
        {ui->sbRampMod, asIs<int>(&s_LimitSettBle::rampMod)},
        {ui->dbStartLimitCurrent, asIs<double>(&s_LimitSettBle::startLimitCurrent)},
        {ui->cbAecEnable, asIs<bool>(&s_LimitSettBle::aecEnable)},
        {ui->sbAecMaxStartConsumption, asIs<int>(&s_LimitSettBle::aecMaxStartConsumption)},
        {ui->sbAecAdditionalTime, asIs<int>(&s_LimitSettBle::aecAdditionalTime)},
        {ui->sbAecMinDuty, asIs<int>(&s_LimitSettBle::aecMinDuty)},
    });
}

LimitSettingsWidget::~LimitSettingsWidget()
{
    delete ui;
}

void LimitSettingsWidget::setLimitSettings(const s_LimitSettBle &settings, int set,
                                           const s_DeviceInfoBle &deviceInformation)
{
    ui->gbLimiterSettings->setEnabled(limitFieldsEditable(set));
    ui->gbAEC->setEnabled(aecEditable(deviceInformation));

    m_fields.fill(settings);
    m_settings = limitSetKept(settings);
}

s_LimitSettBle LimitSettingsWidget::limitSettings() const
{
    return m_fields.read(m_settings);
}

void LimitSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
