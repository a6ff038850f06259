/*
 * Implements the update run's console view: setzeStatus writes each text as a line, zeigeStatistik
 * writes one line counting the rows of TblRouten, TblAufgaben and TblLoks, and the window and
 * progress calls do nothing.
 */
#include "ConsoleView.h"

#include "store/Database.h"

ConsoleView::ConsoleView(Database& con, QTextStream& out)
    : m_con(con)
    , m_out(out)
{
}

void ConsoleView::zeigeArbeitsansicht() { }

void ConsoleView::stelleHauptfensterWiederHer() { }

void ConsoleView::setzeStatus(const QString& text)
{
    m_out << text << Qt::endl;
}

void ConsoleView::setzeFortschritt(int) { }

void ConsoleView::zeigeFortschritt() { }

void ConsoleView::zeigeStatistik()
{
    m_out << "Statistik: " << m_con.count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")) << " Routen, "
          << m_con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")) << " Aufgaben, "
          << m_con.count(QStringLiteral("SELECT COUNT(*) FROM TblLoks")) << " Loks" << Qt::endl;
}
