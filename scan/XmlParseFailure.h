#pragma once

#include "common/FkError.h"

#include <QString>

// Raised when the XML parser rejects a properties file; the run then ends along its own path.
class XmlParseFailure : public FkError
{
public:
    XmlParseFailure(const QString& route, const QString& scenario, const QString& parserText)
        : FkError(parserText)
        , m_route(route)
        , m_scenario(scenario)
    {
    }
    const QString& route() const { return m_route; }
    // Empty for a route's properties file.
    const QString& scenario() const { return m_scenario; }
    const QString& parserText() const { return message(); }

private:
    QString m_route;
    QString m_scenario;
};
