#pragma once

#include "DeviceRecords.h"
#include "SettingsFields.h"

#include <QWidget>

namespace Ui {
class PpmSettingsWidget;
}

// The five pulse positions of the PPM servo inputs at the start of the motor
// drive record, each with a button that has the device take its current
// input as that position.
class PpmSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PpmSettingsWidget(QWidget *parent = nullptr);
    ~PpmSettingsWidget() override;

    // record with this page's part of the motor drive record: the positions
    // it was last filled with, those the user edited since as the form shows
    // them (all five before the first fill), then the four reserved bytes.
    s_MotorDriveSettBle withPpmSettings(s_MotorDriveSettBle record) const;
    void setPpmSettings(const s_MotorDriveSettBle &settings);

signals:
    void setFullThrottle();
    void setStopPosition();
    void setFailsafePosition();
    void setMaxTimingPosition();
    void setMinTimingPosition();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PpmSettingsWidget *ui;
    s_MotorDriveSettBle m_settings{};
    SettingsFields<s_MotorDriveSettBle> m_fields;
};
