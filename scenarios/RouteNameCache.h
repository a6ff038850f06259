#pragma once

#include <QHash>
#include <QString>

class Database;

// Route names for the rows of one list fill. A list shows thousands of scenarios of a few hundred
// routes; asking TblRouten once per route instead of once per row keeps the fill fast. Routes do
// not change while a list fills, so the names are the same as a lookup per row would give.
class RouteNameCache
{
public:
    explicit RouteNameCache(Database& con);

    // RoutenName of the route, or an empty text when TblRouten has no such route.
    QString routenName(const QString& routenNummer);

private:
    Database& m_con;
    QHash<QString, QString> m_names;
};
