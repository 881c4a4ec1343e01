#pragma once
// Limit proposals that nature users send as workbooks of a fixed form: reading the form's values by
// the rules of WASTE_XLS_RULES (MODE 1) and its list of wastes, finding the nature user, and writing
// the accepted values, the wastes and a new project into the database, with a take-back of the main
// rows of an upload that failed.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class TWorkbook;

namespace waste {

// One value of the form: the window field it fills and where it lies; the table column an accepted
// value goes to and the key of that row (":KODP" stands for the nature user's code).
struct TXlsRule
{
    int Tag = 0;
    int Page = 0;
    int Row = 0;      // XLS_COL
    int Column = 0;   // XLS_ROW
    QString Table;
    QString Field;
    QString Key1Field, Key1Value, Key2Field, Key2Value;
};

// The rules of the limit proposal (MODE 1).
std::vector<TXlsRule> ProposalRules();

struct TProposalWaste
{
    QString Ktv, Nktv, Ktv786, Nktv786;
    QString KlOp;   // empty or an integer
    double YearObr = 0;
    QString Name;   // the counterpart of the contracts
    double KotExt = 0, StExt = 0;
    QString NameP;  // the disposal object
    double KolInt = 0, StInt = 0;
    QString Groro1, Groro2;
    QString IdWaste;   // given when the waste is written
};

struct TProposal
{
    QMap<int, QString> Fields;   // by window field number
    QString FileCode;            // the nature user's code the form names (rule 1000)
    std::vector<TProposalWaste> Wastes;
};

// Reading results: 0 not a limit proposal, 3 not of the described format, 4 no format described,
// 5 read.
enum TProposalRead { ProposalUnknown = 0, ProposalBadFormat = 3, ProposalNoRules = 4, ProposalRead = 5 };

// Reads the workbook's form; a workbook or cell that cannot be read gives ProposalBadFormat.
int ReadProposal(const TWorkbook& workbook, const std::vector<TXlsRule>& rules, TProposal& proposal);
// The warning of a result other than ProposalRead.
QString ProposalReadMessage(int result);

// The nature users an INN may name: the one whose KOD is the INN first, then those of that INN, each
// as "KOD SNAZ ИНН: INN".
QStringList ProposalCandidates(const QString& inn);

// Writes an accepted proposal. Code: the open nature user's KOD, else empty (the INN of field 3
// becomes the code of a nature user created here).
class TProposalUpload
{
public:
    TProposalUpload(const TProposal& proposal, const std::vector<TXlsRule>& rules, QString openCode, QString region)
        : proposal_(proposal), rules_(rules), openCode_(std::move(openCode)), region_(std::move(region))
    {
    }

    QSet<int> Accepted;       // the window fields whose values are accepted
    QStringList Errors;       // the first failure ends the upload
    QString Project;          // the LIM_TIT row created
    QStringList Created;      // the klotx and LIMIT_PHSV rows created
    // Set once the project's wastes were written, whatever their outcome.
    bool Written = false;

    QString Code() const;
    // Runs the four steps; false when one failed.
    bool Run(std::vector<TProposalWaste>& wastes);
    // Takes back the waste list, project wastes and project of an upload.
    void Clear();

private:
    bool uploadCard();
    bool uploadWastes(std::vector<TProposalWaste>& wastes);
    bool uploadProject(const std::vector<TProposalWaste>& wastes);
    bool uploadProjectWastes(const std::vector<TProposalWaste>& wastes);
    bool writeValue(const TXlsRule& rule, const QString& value, bool& created);

    const TProposal& proposal_;
    const std::vector<TXlsRule>& rules_;
    QString openCode_;
    QString region_;
};

}   // namespace waste
