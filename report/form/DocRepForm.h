#pragma once
// The report viewer that the engine library makes for every report a module asks for: its first sheet
// is its own result grid DocRepGrid, a template it loads is built sheet by sheet as it is read, and it
// offers the module's refresh, its "Сервис" commands, drill-down from cells, a read-only mode, sending
// by e-mail and handing a changed report back to the module.

#include "report/form/CustomRepForm.h"
#include "report/grid/RepGridEditing.h"

class QMenu;
class QToolButton;

class TDocRepForm : public TCustomRepForm
{
    Q_OBJECT

public:
    using TRefreshCallback = std::function<void(TDocRepForm& form)>;
    using TCommandCallback = std::function<void(int command, int col, int row)>;

    explicit TDocRepForm(QWidget* owner = nullptr);
    ~TDocRepForm() override;

    TRepcoreGrid* DocRepGrid = nullptr;
    QMenu* ServiceItem = nullptr;
    TCommandCallback CommandCallback;
    QString MailSubject;
    QString MailBody;
    QString AttachmentName;
    QString MailExtra;
    // Shared by every viewer of the library.
    static QString& MailAddress();
    // Hands the message to the desktop's mail program; replaced by tests.
    static inline bool (*OpenMailClient)(const QString& address, const QString& subject, const QString& body,
                                         const QString& attachment) = nullptr;

    TRefreshCallback RefreshCallback() const { return refresh_; }
    void SetRefreshCallback(TRefreshCallback callback);
    // A command of the "Сервис" menu; its position there.
    int AddCommand(const QString& caption);
    // Sets the drill-down callback (0 first, 1 second) of the active sheet and binds its events.
    void SetCellAction(TRepGridEditing::TCellAction action, int which);
    // Every grid read-only or not, with the tool bars that edit.
    void SetReadOnlyMode(bool readOnly);
    bool ReadOnlyMode() const;

    void Refresh();
    void SendByMail();

    int AddSheet() override;
    void DeleteSheet(int index) override;
    QString GetReportElementName() const override;
    bool SaveToHost() override;
    QStringList SaveFilters() const override;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    void BuildSheetFromTemplate();

    TRefreshCallback refresh_;
    bool templateFlag_ = false;
};
