/*
 * Looks up a route's name in TblRouten once per route number and keeps every answer, found or not,
 * in m_names, so later calls for the same number return without a query.
 */
#include "scenarios/RouteNameCache.h"

#include "store/Database.h"

RouteNameCache::RouteNameCache(Database& con)
    : m_con(con)
{
}

QString RouteNameCache::routenName(const QString& routenNummer)
{
    const auto known = m_names.constFind(routenNummer);
    if (known != m_names.constEnd())
        return *known;
    SqlQuery route = m_con.query(QStringLiteral("select * from TblRouten where RoutenNummer = :RoutenNummer"),
        { { QStringLiteral("RoutenNummer"), routenNummer } });
    // An unknown route is cached as an empty name too, so it is not asked for again during this
    // fill.
    const QString name = route.next() ? route.value(QStringLiteral("RoutenName")) : QString();
    m_names.insert(routenNummer, name);
    return name;
}
