#pragma once

#include <QByteArray>

// Whether a picture's first line (the bytes up to the first line break) holds "PNG", as the
// signature of every PNG file does. The windows show only pictures that pass; others count as
// damaged.
bool firstLineHoldsPng(const QByteArray& bytes);
