#pragma once
// What the personal account opens elsewhere: the nature user's general information (basicinfo), the
// event journal of the account (tattler), the document flow (paperflow), the KBK classifier, the
// waste fee declaration of the user's main enterprise, and the help files. Each path keeps working
// without its library.

namespace feecalc {

class TPersonalAccountWnd;

// "Общ. свед.": the card is edited there; afterwards the transaction is committed and the rows are
// read again, so that the changes show.
void ShowGeneralInformation(TPersonalAccountWnd& window);
// "История": the journal of task 5002 for the nature user, only when the library is loaded.
void ShowAccountHistory();
// "Документооборот": the documents of the region and nature user; without the library its message.
void ShowDocumentFlow(TPersonalAccountWnd& window);
// "Справочник КБК": the KBK classifier, editable.
void ShowKbkClassifier();
// "Декларация": the waste fee window in declaration mode for the main enterprise of the group; the
// nature user comes back afterwards. Nothing without a main enterprise.
void ShowDeclaration();
// "Помощь" and "Нормативные документы".
void ShowAccountHelp();
void ShowRegulations();

}   // namespace feecalc
