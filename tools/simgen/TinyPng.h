#pragma once

#include <QByteArray>

namespace simgen {

// A valid PNG of one flat colour, built by hand so the generator needs nothing beyond Qt Core.
QByteArray tinyPng(int width, int height, quint32 rgb);

} // namespace simgen
