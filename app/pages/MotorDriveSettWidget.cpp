#include "MotorDriveSettWidget.h"
#include "ui_MotorDriveSettWidget.h"

#include <QEvent>

using namespace SettingsRecords;

MotorDriveSettWidget::MotorDriveSettWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorDriveSettWidget)
{
    ui->setupUi(this);
    m_fields.bind({
        {ui->cbAntiCarrot, asIs<bool>(&s_MotorDriveSettBle::antiCarrot)},
        {ui->cbRescueFlash, asIs<bool>(&s_MotorDriveSettBle::rescueFlash)},
        {ui->cbBECVoltage, asIs<int>(&s_MotorDriveSettBle::becVoltage)},
        {ui->cbMotorDriveMode, asIs<int>(&s_MotorDriveSettBle::motorDriveMode)},
        {ui->sbMaxRefDcCurr, asIs<double>(&s_MotorDriveSettBle::maxRefDcCurr)},
        {ui->sbMaxRefDcPower, asIs<double>(&s_MotorDriveSettBle::maxRefDcPower)},
        {ui->sbMaxRefDuty, asIs<double>(&s_MotorDriveSettBle::maxRefDuty)},
        {ui->sbMaxRefPhCurr, asIs<double>(&s_MotorDriveSettBle::maxRefPhCurr)},
        {ui->sbMaxRefRPM, maxRefRpm()},
        {ui->sbVoltageCutoffThreshold, asIs<double>(&s_MotorDriveSettBle::voltageCutoffThreshold)},
    });
}

MotorDriveSettWidget::~MotorDriveSettWidget()
{
    delete ui;
}

s_MotorDriveSettBle MotorDriveSettWidget::motorDriveSettings() const
{
    return m_fields.read(m_settings);
}

void MotorDriveSettWidget::setMotorDriveSettings(const s_MotorDriveSettBle &settings)
{
    m_fields.fill(settings);
    m_settings = settings;
}

void MotorDriveSettWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
