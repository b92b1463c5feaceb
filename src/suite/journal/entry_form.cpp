/*
 * Shows a journal entry as one document of header, lines, totals and footer, and hands the result
 * to `store` when the caller gives one. The form works on its own copies of the entry. Typing an
 * account brings its name and currency into the line, and the amounts are then worked out by
 * LineAmounts against the balance of the other lines. The totals are computed from the sheet as it
 * is typed. On saving, confirmed_entry() checks the whole and builds the entry that is stored.
 */
#include "suite/journal/entry_form.h"

#include <algorithm>
#include <array>

#include "accounting/journal/exchange_rates.h"
#include "accounting/journal/journal_choices.h"
#include "accounting/journal/posting.h"
#include "platform/core/mask.h"
#include "platform/screens/document_form.h"
#include "platform/tables/database.h"
#include "programs/chart.h"
#include "programs/company.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/folders.h"
#include "schema/premises.h"
#include "schema/suite.h"
#include "suite/journal/line_amounts.h"
#include "suite/journal/line_prompts.h"

namespace qev::suite {
namespace {

constexpr auto total_mask = "99,999,999,999.99";
constexpr auto line_mask = "999,999,999.99";

// Adds up debits and credits in both national currency and dollars; no lines give the totals as
// first built.
Movements totals_of(const std::vector<EntryLine>& lines) {
    Movements totals;
    for (const Linast& line : lines) totals.add(line);
    return totals;
}

// The handlers declared in the constructor capture `this` and read the members below, so the form
// must stay where it was built while it runs.
class EntryForm : public DocumentForm {
public:
    EntryForm(Workstation& ws, const Entry& entry, std::function<void(const Entry&)> store)
        : DocumentForm{ws,
                       {.id = store ? "WAsVerNw" : "WVerAsie",
                        .caption = store ? "Ingreso de Asiento" : "Consulta de Asiento",
                        .help_topic = 40921,
                        .header = Header::login}},
          header_{entry.header},
          footer_{entry.footer} {
        for (const Linast& stored : entry.lines) {
            EntryLine& line = lines_.emplace_back(EntryLine{stored});
            // Whatever is not a debit is shown as a credit, so a stored line with some other mark
            // still passes the D/H rule.
            if (!is_debit(line)) line.debe_haber = credit_side;
            // The account's name and currency are read from the chart for each line, as the
            // columns and the amounts need them.
            look_up_account(line);
        }
        // confirmed_entry() runs before `store` is called, so if it throws, nothing is stored.
        if (store) stores([this, store] { store(confirmed_entry()); });
        declare_header();
        declare_lines();
        declare_totals();
        declare_footer();
    }

private:
    EntryLine& line() const { return sheet_->row(); }

    void declare_header() {
        field(header_.nro_asient, "Asiento", &Cabast::nro_asient).display_only();
        choice(header_.tipo_diari, "Diario", journal_choices()).same_line();
        // `stored` is the date at opening. It may be kept even if it lies ahead, but a new date
        // may not pass today: on the 10th, an entry dated the 15th may stay there or move to the
        // 10th, not to the 12th. The lock date binds a kept date too.
        field(header_.fecha_asie, "Fecha").same_line().rule([this, stored = header_.fecha_asie] {
            const Date day = header_.fecha_asie;
            require(!day.is_empty() && (day == stored || day <= ws_.today()), "La Fecha Indicada no es Válida");
            require(day >= lock_date(ws_.db), "Fecha Menor a Bloqueo");
        });
        field(header_.csucucod, "Sucursal", &Cabast::csucucod)
            .same_line()
            .prompt(wselsucu)
            .refers_to(sucu, "No existe Sucursal.")
            .shows(sucu, &Sucu::sucunom);
        display("Dólar", text(22), [this] { return dollar_rate_text(); }).same_line();
    }

    Text dollar_rate_text() const {
        const auto rate = find_rate(ws_.db, dollar_currency, header_.fecha_asie);
        return rate ? rate->imp_cotiz.text() + " del " + date_to_text(rate->fecha_coti) : "Sin cotización";
    }

    // What every line needs comes first, so that most rows are left after a few cells.
    void declare_lines() {
        sheet_ = &sheet(lines_);
        sheet_->rows_shown(11);
        starts_in(*sheet_);
        sheet_->on_new([this] { propose_line(); });
        // A line numbered 0 has not been stored yet, so no row of artmov can refer to it and the
        // search is skipped.
        sheet_->before_removal([this] {
            require(line().nro_renglo == 0 ||
                        !ws_.db.walk(artmov, ARTMASIE).matching(header_.nro_asient, line().nro_renglo).any(),
                    "Eliminacion invalida, hay informacion en ArtMov ");
        });
        declare_account();
        declare_amounts();
        sheet_->column(&Linast::line_conce, "Concepto").shown_width(13);
        sheet_->column(&Linast::asto_compr, "Comprobante").shown_width(10);
        declare_references();
    }

    void declare_account() {
        sheet_->column(&Linast::cod_imputa, "Imputación").prompt(wselimpu).rule([this] {
            // Kept before the lookup, which overwrites the line's currency. The amounts are
            // recalculated only if the currency differs, so changing to an account in the same
            // currency leaves them alone.
            const int currency = line().currency;
            require(ws_.db.exists(imputa, line().cod_imputa), "No existe Imputacion.");
            require(look_up_account(line()), "No existe Rubro.");
            if (line().currency != currency) amounts().follow_currency(line());
        });
        sheet_->column(&EntryLine::account_name, "Cuenta", text(30)).shown_width(19).capitals().display_only();
        sheet_->column(&Linast::debe_haber, "D/H").capitals().tooltip("D: Debe, H: Haber").rule([this] {
            require(is_debit(line()) || line().debe_haber == credit_side, "Indique D (Debe) o H (Haber)");
        });
    }

    void declare_amounts() {
        Field& foreign = sheet_->column(&Linast::imp_me, "Moneda Cuenta")
                             .mask(line_mask)
                             .tooltip("Importe en la moneda de la cuenta")
                             .enabled_if([this] { return takes_exchange_rate(line().currency); });
        Field& national = sheet_->column(&Linast::imp_mn, "M/N").mask(line_mask);
        Field& dollars = sheet_->column(&Linast::dol_ajusta, "U$S").mask(line_mask);
        sheet_->on_change(foreign, [this] { amounts().follow_foreign(line()); });
        sheet_->on_change(national, [this] { amounts().follow_national(line()); });
        // Placed on the last of the three amounts to judge them together. One amount is enough,
        // but a line with all three blank is refused; then each must fit the type of its column.
        dollars.rule([&foreign, &national, &dollars] {
            const std::array all{&foreign, &national, &dollars};
            require(!std::ranges::all_of(all, &Value::is_blank, &Field::value), "Falta el importe del renglón");
            for (const Field* amount : all)
                require(amount->value().fits(amount->form().type), "El importe no cabe en " + amount->look.label);
        });
    }

    void declare_references() {
        // Both prompts receive the whole line, so the same one serves the two columns of its pair.
        const Handler sections = [this] { choose_section(ws_, line()); };
        const Handler folders = [this] { choose_folder(ws_, line()); };
        sheet_->column(&Linast::rengsucu, "Suc.").prompt(wselsucu).refers_to(sucu, "No existe Sucursal.");
        sheet_->column(&Linast::cod_sector, "Sect.")
            .prompt(sections)
            .rule([this] {
                // A section means something only within its sector, so clearing the sector clears
                // it too.
                if (line().cod_sector == 0) line().cod_seccio = 0;
            })
            .refers_unless_blank(sector, "No existe Sector.");
        sheet_->column(&Linast::cod_seccio, "Secc.")
            .prompt(sections)
            .enabled_if([this] { return line().cod_sector != 0; })
            .refers_to(seksec, "No existe Sección en Sector.", [this] {
                // Without a sector the key is empty, so a section is never looked up under sector
                // 0.
                return line().cod_sector == 0 ? Values{} : Values{line().cod_sector, line().cod_seccio};
            });
        sheet_->column(&Linast::carptipo, "Carpeta").capitals().prompt(folders).rule([this] {
            // As with sector and section, a folder number may not outlive its type.
            if (is_blank(line().carptipo)) line().carpnro = 0;
        });
        sheet_->column(&Linast::carpnro, "Nro.")
            .mask("999999")
            .prompt(folders)
            .enabled_if([this] { return !is_blank(line().carptipo); })
            .refers_to(folder, "No existe Carpeta.", [this] {
                return is_blank(line().carptipo) ? Values{} : Values{line().carptipo, line().carpnro};
            });
    }

    void declare_totals() {
        // One row of debit, credit and difference for each currency; `column` picks the currency
        // and `of` the side.
        for (const auto& [name, column] : {std::pair{"M/N", &Amounts::national}, std::pair{"U$S", &Amounts::dollars}}) {
            const auto total = [&](const Text& label, Amounts (*of)(const Movements&)) -> Field& {
                // `of` and `column` are captured by value because the display computes the total
                // after this turn of the loop is over.
                const auto compute = [this, of, column] { return of(totals_of(sheet_->rows_as_typed())).*column; };
                return display(label, number(16, 2), compute).mask(total_mask);
            };
            total(Text{"Debe "} + name, [](const Movements& all) { return all.debit; });
            total("Haber", [](const Movements& all) { return all.credit; }).same_line();
            total("Diferencia", [](const Movements& all) { return all.balance(); }).same_line();
        }
    }

    void declare_footer() {
        auto& footer = sheet(footer_);
        footer.rows_shown(3);
        footer.column(&Pieast::pie_concep, "Concepto del Asiento");
        if (is_read_only()) return;
        keys({"Enter: celda siguiente", "Flecha abajo: acepta el renglón", "F4: busca", "Ctrl+Supr: elimina el renglón",
              "Alt+C: graba"});
    }

    // Answers whether the account has a heading.
    bool look_up_account(EntryLine& line) const {
        const auto account = ws_.db.find(imputa, line.cod_imputa);
        const auto heading = account ? ws_.db.find(rubros, account->cod_rubro) : std::nullopt;
        // On failure the line keeps its former name and currency.
        if (!heading) return false;
        line.account_name = heading->nom_rubro;
        line.currency = heading->cod_moneda;
        return true;
    }

    // Built anew at each call, with the date and rows of that moment. The current line is left
    // out, so its own amounts do not count in the balance it is measured against.
    LineAmounts amounts() const {
        const std::vector<EntryLine> others = sheet_->other_rows();
        return {ws_.db, header_.fecha_asie, totals_of(others).balance(), static_cast<int>(others.size())};
    }

    // The first line takes the branch of the header; later ones repeat the branch, concept and
    // voucher of the last line. The amounts come at the end, worked out from the other rows.
    void propose_line() {
        line().rengsucu = header_.csucucod;
        if (!lines_.empty()) {
            line().rengsucu = lines_.back().rengsucu;
            line().line_conce = lines_.back().line_conce;
            line().asto_compr = lines_.back().asto_compr;
        }
        amounts().balance(line());
    }

    // An entry without lines is refused outright, while one out of balance may be stored if the
    // user agrees. Saying no throws Cancelled.
    Entry confirmed_entry() const {
        require(!lines_.empty(), "El asiento no tiene renglones");
        const Movements totals = totals_of(lines_);
        if (!totals.is_balanced()) {
            const auto shown = [](Decimal amount) { return masked(amount, total_mask).trimmed(); };
            const Text question =
                Text{"El asiento no balancea: la diferencia es de %1 en M/N y %2 en U$S. ¿Lo graba igual?"}.arg(
                    shown(totals.balance().national), shown(totals.balance().dollars));
            if (!ws_.ui.ask_confirmation(question)) throw Cancelled{};
        }
        // Each line is cut down to its Linast part, leaving out the name and currency that were
        // only needed on screen.
        Entry entry{header_, {lines_.begin(), lines_.end()}, footer_};
        // Blank notes are dropped from the copy alone; the footer on screen keeps its rows.
        std::erase_if(entry.footer, [](const Pieast& note) { return is_blank(note.pie_concep); });
        return entry;
    }

    Cabast header_;
    std::vector<EntryLine> lines_;
    std::vector<Pieast> footer_;
    // Null until declare_lines() sets it. line(), amounts() and the totals all go through it, so
    // the lines are declared before the totals.
    Sheet<EntryLine>* sheet_ = nullptr;
};

}  // namespace

// Returns when the form closes. The caller's entry is not changed; edits reach him only through
// `store`.
void run_entry_form(Workstation& ws, const Entry& entry, std::function<void(const Entry&)> store) {
    EntryForm{ws, entry, std::move(store)}.run();
}

}  // namespace qev::suite
