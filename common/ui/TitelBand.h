#pragma once

#include <QFrame>
#include <QLabel>

// The band across the top of the program's windows: a light gradient over a dark-blue line, its
// labels dark blue on the gradient.
class TitelBand : public QFrame
{
    Q_OBJECT
public:
    explicit TitelBand(QWidget* parent = nullptr);
};

// The program's logo, for the title bands.
class LogoBild : public QLabel
{
    Q_OBJECT
public:
    explicit LogoBild(QWidget* parent = nullptr);
};
