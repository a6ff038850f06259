#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace simgen {

// One vehicle of a consist: its blueprint and, when reskinProvider is not empty, its reskin.
struct BinVehicle
{
    QString provider;
    QString product;
    QString path; // as a scenario writes it: backslashes, ending in ".xml"
    QString reskinProvider;
    QString reskinProduct;
    QString reskinPath;
};

struct BinConsist
{
    enum class Driver { Player, Ai, None };
    Driver driver = Driver::Ai;
    QList<BinVehicle> vehicles;
};

// The bytes of a Scenario.bin holding the consists in the simulator's layout (record set, consists,
// rail vehicles with their blueprint ids, the driver or a nil in its place). With fillTo above the
// natural size, scenery records follow the consists until the file reaches that many bytes, as
// real scenarios carry far more than their trains.
QByteArray scenarioBin(const QList<BinConsist>& consists, qint64 fillTo = 0);

} // namespace simgen
