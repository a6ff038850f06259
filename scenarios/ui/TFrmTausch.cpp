/*
 * Offers installed blueprints as a replacement for one a scenario misses and runs the swap.
 * Candidates are found by worker threads in two passes, the own provider first and the other
 * providers when asked for or when a search is typed. Each finished pass adds to m_kandidaten and
 * redraws the list, whose rows map back into it through m_sichtbar. Saved swap rules can be
 * applied to every scenario needing the old blueprint, or deleted. Closing accepts when any swap
 * succeeded, so the caller can tell a change happened.
 */
#include "scenarios/ui/TFrmTausch.h"
#include "ui_TFrmTausch.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "common/ui/DialogRahmen.h"
#include "scenarios/SwapRun.h"
#include "store/Settings.h"

#include <QPixmap>

namespace {

// The most room a candidate picture may take; it is scaled down to fit, keeping its aspect ratio.
const QSize kBildGroesse(256, 144);

} // namespace

TFrmTausch::TFrmTausch(AppContext& context, const ScenarioRef& aufgabe, const BlueprintId& fehlt, QWidget* parent)
    : QDialog(parent, dialogRahmen())
    , m_ui(std::make_unique<Ui::TFrmTausch>())
    , m_context(context)
    , m_aufgabe(aufgabe)
    , m_fehlt(fehlt)
{
    m_ui->setupUi(this);
    setzeDialogRahmen(*this, windowTitle());
    connect(m_ui->Suche, &QLineEdit::textChanged, this, &TFrmTausch::SucheChange);
    connect(m_ui->Kandidaten, &QTreeWidget::itemSelectionChanged, this, &TFrmTausch::KandidatenClick);
    const std::pair<QPushButton*, void (TFrmTausch::*)()> knoepfe[] = {
        { m_ui->AlleAnbieter, &TFrmTausch::AlleAnbieterClick },
        { m_ui->Tauschen, &TFrmTausch::TauschenClick },
        { m_ui->RegelAnwenden, &TFrmTausch::RegelAnwendenClick },
        { m_ui->RegelLoeschen, &TFrmTausch::RegelLoeschenClick },
        { m_ui->Schliessen, &TFrmTausch::SchliessenClick },
    };
    for (const auto& [knopf, handler] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, handler);

    m_ui->AnbieterText->setText(fehlt.provider);
    m_ui->ProduktText->setText(fehlt.product);
    m_ui->PfadText->setText(fehlt.path);
    SwapSetup s = setup();
    guarded(m_context.dialogs, [&] {
        // Both loads share one guarded call, so if the preview throws, the scenario list is not
        // loaded either.
        m_vorschau = previewSwap(s, aufgabe, fehlt);
        m_alleAufgaben = scenariosNeeding(m_context.con, fehlt);
    });
    // The stock check may not have seen this scenario yet; it needs the blueprint all the same.
    if (!m_alleAufgaben.contains(aufgabe))
        m_alleAufgaben.prepend(aufgabe);
    m_ui->ArtText->setText(blueprintKindText(m_vorschau.kind));
    m_ui->VerwendungText->setText(m_vorschau.playerConsist
            ? tr("%1 Fahrzeug(e), davon im Zug des Spielers").arg(m_vorschau.vehicles)
            : tr("%1 Fahrzeug(e), keins im Zug des Spielers").arg(m_vorschau.vehicles));
    m_ui->HinweisText->setText(m_vorschau.problem);
    m_ui->HinweisText->setVisible(!m_vorschau.problem.isEmpty());
    m_ui->AufgabenAnzahlText->setText(tr("(%1 Aufgabe(n) brauchen dieses Fahrzeug)").arg(m_alleAufgaben.size()));
    // A scenario that could not be read (its error was shown) offers nothing to swap.
    m_ui->Tauschen->setEnabled(m_vorschau.problem.isEmpty() && m_vorschau.kind != BlueprintKind::Unknown);

    // The own provider is searched at once, the others when asked for.
    m_suche = std::make_unique<SwapCandidates>(m_context.settings.RWVerzeichnis, fehlt, m_vorschau.kind);
    // Starts only the own-provider search; its finished handler starts the other providers when
    // they are wanted by then.
    starteSuche(false);
    zeigeKandidaten();
    zeigeRegeln();
}

TFrmTausch::~TFrmTausch()
{
    // The search thread holds a pointer to m_stop, so it must be told to stop and waited for
    // before the member goes away.
    if (m_suchlauf) {
        m_stop = true;
        m_suchlauf->wait();
    }
}

SwapSetup TFrmTausch::setup()
{
    // Built again for each use from the current context.
    return SwapSetup { m_context.con, m_context.settings.RWVerzeichnis, m_context.programFolder };
}

void TFrmTausch::zeigeKandidaten()
{
    // The chosen candidate stays chosen while further ones arrive or the search narrows.
    const int vorher = m_ui->Kandidaten->selectedRow();
    // The selection is remembered by blueprint, not by row, because rows move when candidates are
    // added or the search text changes.
    const std::optional<BlueprintId> gewaehlt = vorher >= 0 && vorher < m_sichtbar.size()
        ? std::optional(m_kandidaten[m_sichtbar[vorher]].blueprint)
        : std::nullopt;
    const QString suche = m_ui->Suche->text();
    m_ui->Kandidaten->clearRows();
    m_sichtbar.clear();
    // If the remembered candidate is no longer listed, the first row is selected. For example, if
    // the chosen one was row 3 and the new text leaves it as the only match, it becomes row 0.
    int auswahl = 0;
    for (int i = 0; i < m_kandidaten.size(); ++i) {
        const SwapCandidate& k = m_kandidaten[i];
        if (!SwapCandidates::passt(k, suche))
            continue;
        if (gewaehlt && k.blueprint == *gewaehlt)
            auswahl = int(m_sichtbar.size());
        m_sichtbar << i;
        m_ui->Kandidaten->addRow({ k.blueprint.provider, k.blueprint.product, k.blueprint.path });
    }
    // Three states: nothing loaded yet, other providers still being searched, or every wanted
    // search done.
    if (!m_naheGeladen)
        m_ui->KandidatenText->setText(tr("Fahrzeuge werden gesucht..."));
    else if (m_weitereGewuenscht && !m_weitereGeladen)
        m_ui->KandidatenText->setText(
            tr("%1 passende Fahrzeuge; die anderen Anbieter werden durchsucht...").arg(m_sichtbar.size()));
    else
        m_ui->KandidatenText->setText(tr("%1 passende Fahrzeuge").arg(m_sichtbar.size()));
    // Disabled once the other providers are asked for, because ladeWeitere starts that search at
    // most once.
    m_ui->AlleAnbieter->setEnabled(!m_weitereGewuenscht);
    if (!m_sichtbar.isEmpty())
        m_ui->Kandidaten->selectRow(auswahl);
    // Called directly so the picture matches the selection, and shows "Kein Bild" when the list is
    // empty.
    KandidatenClick();
}

void TFrmTausch::SucheChange()
{
    // A search looks beyond the own provider: what the player types may be anywhere.
    if (!m_ui->Suche->text().trimmed().isEmpty())
        ladeWeitere();
    zeigeKandidaten();
}

void TFrmTausch::AlleAnbieterClick()
{
    ladeWeitere();
    zeigeKandidaten();
}

void TFrmTausch::ladeWeitere()
{
    // Starts the other providers' search at most once per window.
    if (m_weitereGewuenscht)
        return;
    m_weitereGewuenscht = true;
    // While the own-provider search still runs, only the wish is recorded; its finished handler
    // starts this search.
    if (m_naheGeladen)
        starteSuche(true);
}

void TFrmTausch::starteSuche(bool weitere)
{
    // Each search waits for the previous thread before it replaces it.
    if (m_suchlauf)
        m_suchlauf->wait();
    auto gefunden = std::make_shared<QList<SwapCandidate>>();
    // The thread works on its own copy, so it never touches m_suche.
    const SwapCandidates suche = *m_suche;
    m_suchlauf.reset(QThread::create([suche, gefunden, weitere, stop = &m_stop] {
        try {
            *gefunden = weitere ? suche.weitere(stop) : suche.nahe(stop);
        } catch (...) {
            // A thread must not end in an exception; what was found until then is shown.
        }
    }));
    // With this as context, the lambda runs on the GUI thread; it is dropped if the dialog is gone
    // first.
    connect(m_suchlauf.get(), &QThread::finished, this, [this, gefunden, weitere] {
        // Results are added to those already found and sorted together again, so the own
        // provider's hits stay in the order sortiere gives.
        m_kandidaten += *gefunden;
        SwapCandidates::sortiere(m_kandidaten);
        (weitere ? m_weitereGeladen : m_naheGeladen) = true;
        zeigeKandidaten();
        // Chains the second pass when it was asked for while the first still ran.
        if (!weitere && m_weitereGewuenscht)
            starteSuche(true);
    });
    m_suchlauf->start();
}

void TFrmTausch::KandidatenClick()
{
    const int zeile = m_ui->Kandidaten->selectedRow();
    QPixmap bild;
    if (zeile >= 0 && zeile < m_sichtbar.size()) {
        const ContentFile datei
            = SwapCandidates::bild(m_context.settings.RWVerzeichnis, m_kandidaten[m_sichtbar[zeile]].blueprint);
        // An unreadable or empty file leaves the pixmap null, which shows the "Kein Bild" text.
        bild.loadFromData(datei.readOrEmpty());
    }
    if (bild.isNull())
        m_ui->Bild->setText(tr("Kein Bild"));
    else
        m_ui->Bild->setPixmap(bild.scaled(kBildGroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmTausch::TauschenClick()
{
    const int zeile = m_ui->Kandidaten->selectedRow();
    if (zeile < 0 || zeile >= m_sichtbar.size()) {
        m_context.dialogs.information(tr("Bitte das Fahrzeug wählen, das an seine Stelle treten soll."));
        return;
    }
    const BlueprintId neu = m_kandidaten[m_sichtbar[zeile]].blueprint;
    const bool alle = m_ui->InAllenAufgaben->isChecked();
    // With the box checked, every scenario needing the blueprint is changed; otherwise only the
    // scenario this window was opened for.
    const QList<ScenarioRef> aufgaben = alle ? m_alleAufgaben : QList<ScenarioRef> { m_aufgabe };
    SwapSetup s = setup();
    // On failure or refusal the window stays open, so another candidate can be chosen.
    if (!SwapRun::tausche(s, m_context.dialogs, aufgaben, m_fehlt, neu, alle))
        return;
    m_getauscht = true;
    accept();
}

void TFrmTausch::zeigeRegeln()
{
    // Emptied first, so a failed load leaves no stale rules behind the rows.
    m_regeln.clear();
    guarded(m_context.dialogs, [this] { m_regeln = SwapRules::list(m_context.programFolder); });
    m_ui->Regeln->clearRows();
    for (const SwapRule& r : std::as_const(m_regeln))
        m_ui->Regeln->addRow({ r.alt, r.neu, r.datum });
    const bool regeln = !m_regeln.isEmpty();
    m_ui->RegelAnwenden->setEnabled(regeln);
    m_ui->RegelLoeschen->setEnabled(regeln);
    if (regeln)
        m_ui->Regeln->selectRow(0);
}

void TFrmTausch::RegelAnwendenClick()
{
    const int zeile = m_ui->Regeln->selectedRow();
    // Does nothing without a valid selection.
    if (zeile < 0 || zeile >= m_regeln.size())
        return;
    const std::optional<BlueprintId> alt = BlueprintId::fromText(m_regeln[zeile].alt);
    const std::optional<BlueprintId> neu = BlueprintId::fromText(m_regeln[zeile].neu);
    // Both sides of the rule must parse as blueprint ids.
    if (!alt || !neu) {
        m_context.dialogs.error(tr("Die Regel nennt kein Fahrzeug, wie eine Aufgabe es schreibt."));
        return;
    }
    QList<ScenarioRef> aufgaben;
    if (!guarded(m_context.dialogs, [&] { aufgaben = scenariosNeeding(m_context.con, *alt); }))
        return;
    SwapSetup s = setup();
    if (SwapRun::tausche(s, m_context.dialogs, aufgaben, *alt, *neu, /*fragen=*/true))
        m_getauscht = true;
    // Rules are reloaded whether or not the swap ran.
    zeigeRegeln();
}

void TFrmTausch::RegelLoeschenClick()
{
    const int zeile = m_ui->Regeln->selectedRow();
    if (zeile < 0 || zeile >= m_regeln.size())
        return;
    if (m_context.dialogs.FrageDialog(tr("Regel löschen"),
            tr("Die Regel\r\n%1 → %2\r\nlöschen?").arg(m_regeln[zeile].alt, m_regeln[zeile].neu), DialogKind::Warning,
            DialogButtons::YesNo, CaptionSet::jaNein())
        != DialogAnswer::Yes)
        return;
    const QString alt = m_regeln[zeile].alt;
    guarded(m_context.dialogs, [&] { SwapRules::remove(m_context.programFolder, alt); });
    zeigeRegeln();
}

void TFrmTausch::SchliessenClick()
{
    // Accepted only if some swap succeeded while the window was open, whether through Tauschen or
    // a rule.
    if (m_getauscht)
        accept();
    else
        reject();
}
