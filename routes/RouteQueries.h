#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Database;

// What the route browser reads from and writes to the database. Every value that selects rows is
// bound.

// Names and numbers for the two drop-down lists, each in the order the statement returned them
// (the lists sort themselves), and how many routes were read.
struct RouteLists
{
    QStringList names;
    QStringList numbers;
    int count = 0;
};

// Every stored route.
RouteLists listAllRoutes(Database& con);
// The routes whose name contains the text anywhere (letter case of A to Z ignored), by name. An
// empty text lists every route.
RouteLists searchRoutes(Database& con, const QString& namePart);

struct RouteRecord
{
    QString number;
    QString name;
    QString comment;
};

std::optional<RouteRecord> routeByNumber(Database& con, const QString& number);
// With several routes of that name, the first row the database returns.
std::optional<RouteRecord> routeByName(Database& con, const QString& name);

// The route's scenarios that are not marked "never again".
int countRouteScenarios(Database& con, const QString& number);

// Writes the comment, its lines broken with CR LF like every stored text, and stamps the route as
// holding the player's data.
void saveRouteComment(Database& con, const QString& number, const QString& comment);

// The rows of the scenario list of a route, by scenario name, in the columns ID, Aufgabename,
// Aufgabenummer, Aufgabenart, Dauer, Lok, Kategorie, Startzeit, Rate, Wetter, Plan, Ready.
void loadRouteScenarios(Database& con, const QString& number, const std::function<void(const QStringList&)>& addRow);

// A mark as the list shows it: "1" reads "Ja", "0" reads "Nein", anything else as stored.
QString markText(const QString& mark);
