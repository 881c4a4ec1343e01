#pragma once
// The table data sets of the fee module's windows: on the module's connection, statements generated
// from the table, every post and delete committed retaining.

class TkvIBDataSet;
class TVestraForm;

namespace feecalc {

// NewIds: a row posted without ID gets a new one.
TkvIBDataSet* FeeTableSet(TVestraForm* form, const char* table, bool newIds = true);

}   // namespace feecalc
