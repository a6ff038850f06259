/*
 * Holds the scenario editor's work apart from its window. AufgabeMarken keeps the four mark boxes
 * and their date texts, and runs the timetable or completion rule each time a box really changes
 * state. AufgabeBearbeiten loads the handed-over row with its settings, loco picture, properties
 * file, simulator record and stock record, then builds the TblAufgaben update from the field texts
 * and the current marks. lade() must finish before speichere() writes anything or loesche() flags
 * the row. speicherParameter chooses each stamp by comparing the current marks with the row as it
 * was loaded.
 */
#include "scenarios/AufgabeBearbeiten.h"

#include "common/LineEnds.h"
#include "common/Stamps.h"
#include "scenarios/ScenarioFiles.h"
#include "scenarios/SimulatorResultText.h"
#include "scenarios/StockText.h"
#include "store/Handover.h"

namespace {

// An empty stored stamp shows as "Kein Datum"; any other stamp goes through AnzeigeDatum for
// display.
QString datumText(const QString& stamp)
{
    return stamp.isEmpty() ? AufgabeMarken::keinDatum() : AnzeigeDatum(stamp);
}

// A stored stamp written back unchanged; a missing one stays missing.
std::optional<QString> gespeicherterStempel(const QString& stamp)
{
    // The result is an optional rather than an empty text, so a stamp that was never set is
    // written back as no value at all.
    if (stamp.isEmpty())
        return std::nullopt;
    return stamp;
}

QString flag(bool set)
{
    // Marks are stored as the texts "1" and "0".
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

bool vorgemerktGeladen(const AufgabeDaten& daten)
{
    // Any stored value other than "0" or empty counts as marked. So "1" is marked, while "0" and
    // "" are not. The timetable mark is stricter: it needs exactly "1".
    return daten.Vorgemerkt != QLatin1String("0") && !daten.Vorgemerkt.isEmpty();
}

} // namespace

// ---- AufgabeMarken ----

QString AufgabeMarken::keinDatum()
{
    return tr("Kein Datum");
}

void AufgabeMarken::lade(const AufgabeDaten& daten)
{
    // The remembered display date is kept only when a stamp was stored. This lets fahrplanRegel
    // show the loaded date again if the box is ticked once more.
    m_fahrplanDatumText = datumText(daten.InFahrplanAufgenommen);
    m_geladenesFahrplanDatum = daten.InFahrplanAufgenommen.isEmpty() ? QString() : m_fahrplanDatumText;
    // Any value but "0" counts as saved, including an empty one. A completed row clears this again
    // below.
    setzeGespeichert(daten.Gespeichert != QLatin1String("0"));
    // The marks start from their defaults, all unticked, so ticking here runs fahrplanRegel. That
    // rule shows the loaded timetable date, or the current stamp when none is stored.
    setzeImFahrplan(daten.InFahrplan == QLatin1String("1"));
    // abschlussRegel runs here as well. It unticks the timetable and saved boxes whatever was
    // stored and sets the completion text to the current stamp, which the next steps overwrite.
    if (daten.AufgabeAbgeschlossen == QLatin1String("1")) {
        // A completed scenario cannot be reopened with its own box; only "Im Fahrplan" clears it.
        m_abgeschlossenSichtbar = false;
        setzeAbgeschlossen(true);
    }
    // This must come after the rules, so the stored completion date replaces the "Kein Datum" or
    // current stamp they wrote.
    m_abschlussDatumText = datumText(daten.AufgAbgDatum);
    setzeVorgemerkt(vorgemerktGeladen(daten));
    // Every setter and rule above set the changed mark; a freshly loaded row must count as
    // unchanged.
    m_geaendert = false;
}

void AufgabeMarken::setzeImFahrplan(bool ticked)
{
    // An unchanged state returns before the rule runs, so the changed mark is not set either.
    if (ticked == m_imFahrplan)
        return;
    m_imFahrplan = ticked;
    fahrplanRegel();
}

void AufgabeMarken::setzeAbgeschlossen(bool ticked)
{
    if (ticked == m_abgeschlossen)
        return;
    m_abgeschlossen = ticked;
    abschlussRegel();
}

void AufgabeMarken::setzeGespeichert(bool ticked)
{
    if (ticked == m_gespeichert)
        return;
    m_gespeichert = ticked;
    m_geaendert = true;
}

void AufgabeMarken::setzeVorgemerkt(bool ticked)
{
    if (ticked == m_vorgemerkt)
        return;
    m_vorgemerkt = ticked;
    // The label beside the box reads as done when ticked and as an offer when unticked.
    m_vormerkText = ticked ? tr("Für spätere Bearbeitung vorgemerkt") : tr("Für spätere Bearbeitung vormerken");
    m_geaendert = true;
}

void AufgabeMarken::fahrplanRegel()
{
    if (m_imFahrplan) {
        // The completion rule unticks the timetable box on its way; it ends up ticked again.
        setzeAbgeschlossen(false);
        m_imFahrplan = true;
        // For example, unticking and re-ticking a row loaded with a timetable date shows that date
        // again rather than a new one.
        m_fahrplanDatumText = m_geladenesFahrplanDatum.isEmpty() ? regionalStampNow() : m_geladenesFahrplanDatum;
        // Ticking the timetable box clears the completion date shown.
        m_abschlussDatumText = keinDatum();
    } else {
        m_fahrplanDatumText = keinDatum();
    }
    m_geaendert = true;
}

void AufgabeMarken::abschlussRegel()
{
    // The timetable flag is set directly, not through setzeImFahrplan, so fahrplanRegel does not
    // run again. Either way the completion box goes, the saved box is cleared and the timetable
    // date shows the placeholder "Datum". The completion date shows now when ticked and stays
    // empty when unticked.
    m_imFahrplan = false;
    m_gespeichert = false;
    m_fahrplanDatumText = tr("Datum");
    m_abschlussDatumText = m_abgeschlossen ? regionalStampNow() : QString();
    m_geaendert = true;
}

// ---- AufgabeBearbeiten ----

QString AufgabeBearbeiten::updateStatement()
{
    // Each :name here must match a key in speicherParameter's list; a new column needs an entry in
    // both. Deleted is left to loesche().
    return QStringLiteral(
        "update TblAufgaben set "
        "Startpunkt=:Startpunkt,Lok=:Lok,ScenarioClass=:ScenarioClass,Startpunkt=:Startpunkt,StartDatum=:StartDatum,"
        "Jahreszeit=:Jahreszeit,Wetter=:Wetter,Aufgabendauer=:Aufgabendauer,StartZeit=:StartZeit,Komentar=:Komentar,"
        "Bewertung=:Bewertung,Schwierigkeitsgrad=:Schwierigkeitsgrad,DatensatzAktualisiert=:DatensatzAktualisiert,"
        "InFahrplanAufgenommen=:InFahrplanAufgenommen,Vorgemerkt=:Vorgemerkt,VorgemerktDatum=:VorgemerktDatum,"
        "InFahrplan=:InFahrplan,AufgabeAbgeschlossen=:AufgabeAbgeschlossen,Beschreibung=:Beschreibung,"
        "Briefing=:Briefing,AufgAbgDatum=:AufgAbgDatum,Gespeichert=:Gespeichert,ZuletztGefahren=:ZuletztGefahren,"
        "NieWieder=:NieWieder where id=:id");
}

QString AufgabeBearbeiten::nichtDefiniert()
{
    // Stored and shown in place of an empty start point.
    return QStringLiteral("Nicht definiert");
}

AufgabeBearbeiten::AufgabeBearbeiten(Database& con)
    : m_con(con)
{
}

void AufgabeBearbeiten::lade()
{
    // Cleared first, so a reload that does not reach its end leaves saving and deleting blocked.
    m_geladen = false;
    m_id = leseUebergabeId(m_con);
    m_settings = Settings::load(m_con);

    const AufgabeDaten d = ladeAufgabeNachId(m_con, m_id);
    m_daten = d;

    m_ausgelagert = routeMovedOut(m_settings, d.RoutenNummer);
    // Fresh marks are needed because the setters skip unchanged states. Without the reset, marks
    // left from an earlier load would keep their rules from running.
    m_marken = AufgabeMarken();
    m_marken.lade(d);

    const ContentFile lokBild = locoPictureFile(m_settings, d.LokoHTML);
    m_lokBildDatei = whereFound(lokBild);
    // The picture bytes are empty when the picture is missing or unreadable.
    m_lokBildDaten = lokBild.readOrEmpty();
    // The small button beside "Edit XML" trusts what loading found.
    m_eigenschaften = m_ausgelagert
        ? ContentFile()
        : scenarioPropertiesFile(m_settings.RWVerzeichnis, d.RoutenNummer, d.ScenarioNummer);
    // The simulator record and the stock check are looked up only for a row that was found.
    m_imTs = d.gefunden ? SimulatorResultText::ladeOderNichts(m_con, d.RoutenNummer, d.ScenarioNummer) : std::nullopt;
    m_fahrzeuge = d.gefunden ? stockOf(m_con, d.id) : std::nullopt;
    m_geladen = true;
}

bool AufgabeBearbeiten::imTsUebernehmbar() const
{
    // Offered only after loading, when SimulatorResultText judges the record successful and the
    // completion box is still unticked.
    return m_geladen && SimulatorResultText::erfolgreich(m_imTs) && !m_marken.abgeschlossen();
}

void AufgabeBearbeiten::uebernehmeImTs()
{
    // This goes through the setter so abschlussRegel runs exactly as it does for a click.
    if (imTsUebernehmbar())
        m_marken.setzeAbgeschlossen(true);
}

int AufgabeBearbeiten::schwierigkeitsBild() const
{
    return schwierigkeitsBildNummer(m_daten.Schwierigkeitsgrad);
}

AufgabeEingaben AufgabeBearbeiten::anfangsEingaben() const
{
    AufgabeEingaben e;
    // Empty start points appear as "Nicht definiert", the same text that is stored.
    e.Startpunkt = m_daten.Startpunkt.isEmpty() ? nichtDefiniert() : m_daten.Startpunkt;
    e.Lok = m_daten.Lok;
    e.ScenarioClass = m_daten.ScenarioClass;
    e.StartDatum = m_daten.StartDatum;
    e.Jahreszeit = m_daten.Jahreszeit;
    e.Wetter = m_daten.Wetter;
    // A missing duration was read as 0, so the field shows "0".
    e.Aufgabendauer = QString::number(m_daten.Aufgabendauer);
    e.StartZeit = m_daten.StartZeit;
    e.Komentar = m_daten.Komentar;
    e.Bewertung = m_daten.Bewertung.isEmpty() ? QStringLiteral("0") : m_daten.Bewertung;
    e.Beschreibung = m_daten.Beschreibung;
    e.Briefing = m_daten.Briefing;
    return e;
}

SqlParams AufgabeBearbeiten::speicherParameter(const AufgabeEingaben& e) const
{
    // One stamp is taken for the whole save, so every date set by this save is identical.
    const QString jetzt = stampNow();
    const AufgabeDaten& d = m_daten;

    // A mark that was already set when the window opened keeps its stored date; only a mark set
    // in this window gets the current one. A timetable entry without a stored date is written with
    // the date the window showed for it, the current one.
    std::optional<QString> inFahrplanAufgenommen = QString();
    // The timetable date starts as an empty text rather than no value. A row loaded with
    // InFahrplan "1" and a stamp keeps that stamp; any other ticked row gets the current stamp.
    if (m_marken.imFahrplan()) {
        const bool warImFahrplan = d.InFahrplan == QLatin1String("1") && !d.InFahrplanAufgenommen.isEmpty();
        inFahrplanAufgenommen = warImFahrplan ? d.InFahrplanAufgenommen : jetzt;
    }
    std::optional<QString> aufgAbgDatum;
    std::optional<QString> zuletztGefahren;
    // Completion overrides the timetable date. A row already completed keeps its stored completion
    // and last-run stamps, missing ones staying missing. A newly completed row gets the current
    // stamp for both. With the box unticked, both are written as no value.
    if (m_marken.abgeschlossen()) {
        inFahrplanAufgenommen = QString();
        if (d.AufgabeAbgeschlossen == QLatin1String("1")) {
            aufgAbgDatum = gespeicherterStempel(d.AufgAbgDatum);
            zuletztGefahren = gespeicherterStempel(d.ZuletztGefahren);
        } else {
            aufgAbgDatum = jetzt;
            zuletztGefahren = jetzt;
        }
    }
    // The date changes only when the mark differs from the loaded one. For example, loaded "0"
    // then ticked gives the current stamp, and loaded "1" still ticked keeps the stored date.
    const std::optional<QString> vorgemerktDatum = m_marken.vorgemerkt() != vorgemerktGeladen(d)
        ? std::optional<QString>(jetzt)
        : gespeicherterStempel(d.VorgemerktDatum);
    // "Nie wieder" is not edited here and is only normalised. "1" stays "1", while "0" and empty
    // both become "0".
    const bool nieWieder = d.NieWieder != QLatin1String("0") && !d.NieWieder.isEmpty();

    return {
        { QStringLiteral("Startpunkt"), e.Startpunkt },
        { QStringLiteral("Lok"), e.Lok },
        { QStringLiteral("ScenarioClass"), e.ScenarioClass },
        { QStringLiteral("StartDatum"), e.StartDatum },
        { QStringLiteral("Jahreszeit"), e.Jahreszeit },
        { QStringLiteral("Wetter"), e.Wetter },
        { QStringLiteral("Aufgabendauer"), e.Aufgabendauer },
        { QStringLiteral("StartZeit"), e.StartZeit },
        { QStringLiteral("Komentar"), withCrLf(e.Komentar) },
        { QStringLiteral("Bewertung"), e.Bewertung },
        { QStringLiteral("Schwierigkeitsgrad"),
            d.Schwierigkeitsgrad.isEmpty() ? QStringLiteral("0") : d.Schwierigkeitsgrad },
        { QStringLiteral("DatensatzAktualisiert"), jetzt },
        { QStringLiteral("InFahrplanAufgenommen"), inFahrplanAufgenommen },
        { QStringLiteral("Vorgemerkt"), flag(m_marken.vorgemerkt()) },
        { QStringLiteral("VorgemerktDatum"), vorgemerktDatum },
        { QStringLiteral("InFahrplan"), flag(m_marken.imFahrplan()) },
        { QStringLiteral("AufgabeAbgeschlossen"), flag(m_marken.abgeschlossen()) },
        { QStringLiteral("Beschreibung"), withCrLf(e.Beschreibung) },
        { QStringLiteral("Briefing"), withCrLf(e.Briefing) },
        { QStringLiteral("AufgAbgDatum"), aufgAbgDatum },
        { QStringLiteral("Gespeichert"), flag(m_marken.gespeichert()) },
        { QStringLiteral("ZuletztGefahren"), zuletztGefahren },
        { QStringLiteral("NieWieder"), flag(nieWieder) },
        { QStringLiteral("id"), m_id },
    };
}

void AufgabeBearbeiten::speichere(const AufgabeEingaben& eingaben)
{
    // Before loading, saving returns quietly with nothing written.
    if (!m_geladen)
        return;
    m_con.execute(updateStatement(), speicherParameter(eingaben));
}

void AufgabeBearbeiten::loesche()
{
    // Deleting throws instead; it only sets the Deleted flag, so the row itself stays in the
    // table.
    if (!m_geladen)
        throw FkError(tr("Die Aufgabe konnte nicht geladen werden."));
    m_con.execute(QStringLiteral("update TblAufgaben set Deleted=:Deleted where ID=:ID"),
        { { QStringLiteral("Deleted"), QStringLiteral("1") }, { QStringLiteral("ID"), m_id } });
}
