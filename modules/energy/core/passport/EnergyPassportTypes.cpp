#include "modules/energy/core/passport/EnergyPassportTypes.h"

namespace powerdoc {

namespace {

// Attribute, element and repeated element of each value kind.
TXmlPartSpec At(const char* name) { return {name, TXmlPartKind::Attribute, TXmlValueKind::Text}; }
TXmlPartSpec Ai(const char* name) { return {name, TXmlPartKind::Attribute, TXmlValueKind::Integer}; }
TXmlPartSpec Ad(const char* name) { return {name, TXmlPartKind::Attribute, TXmlValueKind::Date}; }
TXmlPartSpec Et(const char* name) { return {name, TXmlPartKind::Element, TXmlValueKind::Text}; }
TXmlPartSpec Ei(const char* name) { return {name, TXmlPartKind::Element, TXmlValueKind::Integer}; }
TXmlPartSpec El(const char* name) { return {name, TXmlPartKind::Element, TXmlValueKind::Int64}; }
TXmlPartSpec Ed(const char* name) { return {name, TXmlPartKind::Element, TXmlValueKind::Date}; }
TXmlPartSpec En(const char* name, const char* type) { return {name, TXmlPartKind::Element, TXmlValueKind::Node, type}; }
TXmlPartSpec Rn(const char* name, const char* type) { return {name, TXmlPartKind::Repeated, TXmlValueKind::Node, type}; }

constexpr const char* Year = "TXMLMeasuringYearType";
constexpr const char* WithUnit = "TXMLValueWithUnitType";
constexpr const char* EconomyValue = "TXMLEconomyValueType";

std::vector<TXmlTypeSpec> MakeTypes()
{
    // A collection: its item tag and type, and any attribute of its own.
    const auto collection = [](const char* name, const char* itemTag, const char* itemType, const char* base = nullptr,
                               std::vector<TXmlPartSpec> parts = {}) {
        return TXmlTypeSpec{name, base, itemTag, itemType, false, std::move(parts)};
    };
    const auto node = [](const char* name, std::vector<TXmlPartSpec> parts, const char* base = nullptr) {
        return TXmlTypeSpec{name, base, nullptr, nullptr, false, std::move(parts)};
    };
    // Attributes and the element's own text.
    const auto content = [](const char* name, std::vector<TXmlPartSpec> parts) {
        return TXmlTypeSpec{name, nullptr, nullptr, nullptr, true, std::move(parts)};
    };
    return {
        // The root, the title, the organisation and the department's objects.
        node("TXMLEnergyPassportType",
             {At("Status"), At("ID"), Ai("ReportYear"), At("XMLVersion"), At("RegNumUnique"),
              En("EnergyPassportTitle", "TXMLEnergyPassportTitleType"), Rn("DepartmentData", "TXMLDepartmentDataType"),
              En("CustomAttaches", "TXMLCustomAttachesType"), Et("Signature")}),
        node("TXMLEnergyPassportTitleType",
             {Ad("DocumentDate"), At("RegistrationNumber"), Et("ObjectName"), Et("EnergyAuditorCompany"),
              Et("SelfRegulateCompany"), Et("EnergyAuditorPerson"), Et("CustomerPersonName"), Et("CustomerPersonPosition")}),
        node("TXMLObjectCommonInfoType",
             {En("CompanyInformation", "TXMLCompanyInformationType"), Et("MainProductNomenclature"), Et("MainProductOKP"),
              En("Production", "TXMLProductionType")}),
        node("TXMLDepartmentDataType",
             {En("Instrumentations", "TXMLInstrumentationsType"), En("UseEnergyResources", "TXMLUseEnergyResourceType"),
              En("ElectroEnergyBalances", "TXMLElectroBalancesType"), En("HeatEnergyBalances", "TXMLHeatBalancesType"),
              En("BoilerFurnaceBalances", "TXMLBoilerFurnaceBalancesType"), En("FuelBalances", "TXMLFuelBalancesType"),
              En("SecondaryEnergyResources", "TXMLSecondaryEnergiesType"), En("LightUsings", "TXMLLightUsingsType"),
              En("ManufactureConsumptions", "TXMLManufactureConsumptionsType"),
              En("BuildParameters", "TXMLBuildingParametersType"), En("EfficiencyMetrics", "TXMLEfficiencyMetricType"),
              En("Activities", "TXMLActivitiesType"), En("TransmissionResourceLines", "TXMLTransmissionResourceLinesType"),
              En("ExtentLines", "TXMLExtentLinesType"), En("DynamicRatePowers", "TXMLDynamicRatesType"),
              En("DeviceReactivePowers", "TXMLDeviceReactivePowerType"), En("LossResources", "TXMLLossResourcesType"),
              En("GuidelinesReduceLoss", "TXMLGuidelinesReduceLossType"), En("PotentialEconomy", "TXMLPotentialEconomyType"),
              En("ListFutureSaveActions", "TXMLFutureSaveActionsType"), En("ResponsiblePersons", "TXMLResponsiblePersonsType"),
              En("PersoneQualifications", "TXMLPersoneQualificationsType"), En("DepartmentObjects", "TXMLObjectsType")},
             "TXMLObjectCommonInfoType"),
        node("TXMLCompanyInformationType",
             {Et("FullName"), Et("Ownership"), Et("OKVED"), Et("Inn"), Et("Kpp"), Et("Ogrn"), En("BankDetails", "TXMLBankDetails"),
              En("LegalAddress", "TXMLAddressType"), En("RealAddress", "TXMLAddressType"), El("AverageAmount"),
              En("Chief", "TXMLPersonType"), En("TechChief", "TXMLPersonType"), En("ResponsiblePerson", "TXMLPersonType"),
              Et("ParentCompany"), Et("PropertyShare")}),
        node("TXMLBankDetails", {Et("Bic"), Et("CurrentAccount"), Et("CorrespondentAccount")}),
        node("TXMLAddressType",
             {Et("Region"), Et("PostCode"), En("City", "TXMLCity"), En("Street", "TXMLStreet"), Et("Building"), Et("Office")}),
        content("TXMLCity", {{"Code", TXmlPartKind::Attribute, TXmlValueKind::CityCode}}),
        content("TXMLStreet", {At("Code")}),
        node("TXMLPersonType",
             {Et("FirstName"), Et("SecondName"), Et("MiddleName"), Et("Position"), En("Contacts", "TXMLContactsType")}),
        collection("TXMLContactsType", "Contact", "TXMLContactType"),
        content("TXMLContactType", {At("Type")}),
        collection("TXMLProductionType", "Item", "TXMLProductOutputType"),
        node("TXMLProductOutputType", {At("Type"), At("MeasureUnit"), Rn("HistoryYear", Year), En("CurrentYear", Year)}),
        content("TXMLMeasuringYearType", {Ai("Year")}),
        collection("TXMLObjectsType", "Item", "TXMLObjectType"),
        node("TXMLObjectType",
             {Et("ObjectName"), En("Address", "TXMLAddressType"), Et("Walls"), Et("Windows"), Et("Underground"), Et("Loft"),
              En("Parameters", "TXMLParameters")}),
        collection("TXMLParameters", "Parameter", "TXMLObjectParameterType"),
        content("TXMLObjectParameterType", {At("Code")}),
        collection("TXMLCustomAttachesType", "Attach", "TXMLCustomAttachType"),
        node("TXMLCustomAttachType", {At("Name")}),

        // Metering, energy use, balances, fuel, secondary resources, lighting, production, lines,
        // power and losses.
        collection("TXMLInstrumentationsType", "Item", "TXMLEnergyInstrumentationType"),
        node("TXMLEnergyInstrumentationType", {At("Type"), Rn("Item", "TXMLInstrumentationType"), Et("Recommendations")}),
        node("TXMLInstrumentationBaseType", {At("Type"), El("Amount"), Et("Notes")}),
        node("TXMLInstrumentationType", {Rn("Item", "TXMLDetailInstrumantationType")}, "TXMLInstrumentationBaseType"),
        node("TXMLDetailInstrumantationType", {Et("EquipmentBrand"), Et("AccuracyClass")}, "TXMLInstrumentationBaseType"),
        node("TXMLUseEnergyResourceType",
             {Rn("Consumptions", "TXMLConsumptionsType"), En("Reasons", "TXMLChangeConsumptionReasonsType")}),
        collection("TXMLConsumptionsBaseType", "Item", "TXMLConsumptionType"),
        collection("TXMLConsumptionsType", "Item", "TXMLConsumptionType", "TXMLConsumptionsBaseType", {At("Type")}),
        node("TXMLConsumptionType",
             {At("Type"), At("MesureUnit"), Rn("PrevYear", Year), En("BaseYear", Year), Et("Note"),
              En("Items", "TXMLConsumptionsBaseType")}),
        collection("TXMLChangeConsumptionReasonsType", "Item", "TXMLChangeConsumptionReasonType"),
        node("TXMLChangeConsumptionReasonType", {At("Type"), Et("Note"), En("Items", "TXMLChangeConsumptionReasonsType")}),
        collection("TXMLElectroBalancesType", "Item", "TXMLItem"),
        collection("TXMLHeatBalancesType", "Item", "TXMLItem"),
        collection("TXMLBoilerFurnaceBalancesType", "Item", "TXMLItem"),
        node("TXMLBalanceDataType", {Rn("PrevYear", Year), En("BaseYear", Year), Rn("PostYear", Year)}),
        node("TXMLItem", {At("Type"), En("Items", "TXMLElectroBalancesDataType")}, "TXMLBalanceDataType"),
        node("TXMLElectroBalanceDataType", {At("Type"), En("Items", "TXMLElectroBalancesDataType")}, "TXMLBalanceDataType"),
        collection("TXMLElectroBalancesDataType", "Item", "TXMLElectroBalanceDataType"),
        collection("TXMLFuelBalancesType", "Item", "TXMLFuelBalanceType"),
        node("TXMLFuelBalanceType",
             {Et("Name"), Ei("Amount"), En("Capacity", WithUnit), Et("FuelType"), En("PassportSpecificConsumption", WithUnit),
              En("Milage", WithUnit), En("Traffic", WithUnit), En("FuelConsumption", WithUnit), Et("MesurementApproach"),
              En("SpecificConsumption", WithUnit), En("FuelIncoming", WithUnit), En("FuelLoss", WithUnit)}),
        content(WithUnit, {At("MeasureUnit")}),
        collection("TXMLSecondaryEnergiesType", "Item", "TXMLSecondaryEnergyType"),
        collection("TXMLSecondaryEnergiesDataType", "Item", "TXMLSecondaryEnergyType"),
        node("TXMLSecondaryEnergyType",
             {At("Type"), At("MesureUnit"), Et("Value"), Et("Note"), En("Items", "TXMLSecondaryEnergiesDataType")}),
        node("TXMLLightUsingsType", {En("LightUsing", "TXMLLightUsing")}),
        node("TXMLBaseLightDataType",
             {Ei("GlowingLampCount"), Ei("EfficientLampCount"), Et("TotalPower"), En("BaseYear", Year), Rn("ReportYear", Year)}),
        node("TXMLLightUsing", {En("Items", "TXMLLightDatasType")}, "TXMLBaseLightDataType"),
        node("TXMLLightDataType", {At("Type"), Et("Name"), En("Items", "TXMLLightDatasType")}, "TXMLBaseLightDataType"),
        collection("TXMLLightDatasType", "Item", "TXMLLightDataType"),
        collection("TXMLManufactureConsumptionsType", "Item", "TXMLManufactureConsumptionType"),
        node("TXMLManufactureConsumptionType", {Et("Name"), Rn("Parameters", "TXMLParametersType")}),
        node("TXMLParametersType",
             {Et("Type"), Et("ElectroPower"), Et("HeatPower"), Et("Performance"), Et("EnergyResourceTypes"), Et("MeasureUnit"),
              Et("LastYearConsumption"), Et("Note")}),
        collection("TXMLTransmissionResourceLinesType", "Item", "TXMLTransmissionResourceLineType"),
        node("TXMLTransmissionResourceLineType", {Et("Name"), Et("Type"), Et("Length")}),
        collection("TXMLExtentLinesType", "Item", "TXMLLineType"),
        collection("TXMLLinesType", "Item", "TXMLLineType"),
        node("TXMLLineType", {At("Type"), Rn("Value", Year), Rn("Items", "TXMLLinesType")}),
        node("TXMLDynamicRatesType", {En("Item", "TXMLItem")}),
        collection("TXMLDeviceReactivePowerType", "Item", "TXMLReactivePowerType"),
        collection("TXMLDynamicRateYearType", "Value", "TXMLDynamicRateYearBaseType"),
        collection("TXMLReactivePowerType", "Value", "TXMLDynamicRateYearBaseType", "TXMLDynamicRateYearType",
                   {At("Type"), Rn("Item", "TXMLReactiveType")}),
        collection("TXMLReactiveType", "Value", "TXMLDynamicRateYearBaseType", "TXMLDynamicRateYearType", {At("Type")}),
        node("TXMLDynamicRateYearBaseType", {Ai("Year"), Ei("Amount"), Et("Power")}),
        collection("TXMLLossResourcesType", "Item", "TXMLLossResourceType"),
        collection("TXMLLossResourceType", "Item", "TXMLLossType", nullptr, {At("Type")}),
        node("TXMLLossType",
             {At("Type"), At("MeasureUnit"), Et("UseInYear"), Rn("HistoryYear", Year), En("CurrentYear", Year), Et("Note")}),

        // Buildings, efficiency, activities, measures, savings and staff.
        collection("TXMLBuildingParametersType", "Item", "TXMLBuildingType"),
        node("TXMLBuildingType",
             {Et("Name"), Ei("StartYear"), Rn("Item", "TXMLBuildingParameterType"), Et("Wear"), Et("WearPhysical"),
              Et("FactHeatProperty"), Et("StandardHeatProperty")}),
        node("TXMLBuildingParameterType", {Et("Name"), Et("ShortDescription")}),
        node("TXMLEfficiencyMetricType",
             {Et("HasEfficiencyProgram"), Et("ProgramName"), Ed("SignDate"), Et("IsMatchRequirements"), Et("AchievementData"),
              En("EfficiencyIndexes", "TXMLEfficiencyIndexesType")}),
        collection("TXMLEfficiencyIndexesType", "Item", "TXMLIndexType"),
        collection("TXMLIndexType", "Item", "TXMLIndexParameterType", nullptr, {At("Type")}),
        node("TXMLIndexParameterType",
             {Et("Name"), Et("Unit"), Et("MeasuredValue"), Et("CalculatedValue"), Et("Recommendations")}),
        collection("TXMLActivitiesType", "Item", "TXMLActivityType"),
        collection("TXMLActivitiesItemType", "Item", "TXMLActivityType"),
        node("TXMLActivityType",
             {At("Type"), At("MesureUnit"), Et("Name"), Et("Value"), Et("RealYearEconomy"), Ei("DeployYear"), Et("Resume"),
              En("Items", "TXMLActivitiesItemType")}),
        node("TXMLResourceEconomyType",
             {Et("Name"), Et("Cost"), En("EconomyPlan", EconomyValue), Et("Period"), Ed("DeploymentDate"),
              En("EconomyTer", EconomyValue)}),
        node("TXMLGuidelinesReduceLossType", {Rn("Items", "TXMLGuidelinesType")}, "TXMLResourceEconomyType"),
        collection("TXMLGuidelinesType", "Item", "TXMLResourceEconomyType", nullptr, {At("Type")}),
        node(EconomyValue, {At("MeasureUnit"), Et("Amount"), Et("Money")}),
        node("TXMLPotentialEconomyType", {En("Potentials", "TXMLEconomyPotentialType")}),
        node("TXMLEconomyPotentialType",
             {Et("Cost"), En("EconomyPlan", EconomyValue), Ei("PeriodPlan"), En("EconomyReal", EconomyValue), Ei("PeriodReal"),
              En("Items", "TXMLEconomyPotentialsType")}),
        collection("TXMLEconomyPotentialsType", "Item", "TXMLItem"),
        collection("TXMLFutureSaveActionsType", "Item", "TXMLFutureActionType"),
        collection("TXMLFutureActionsType", "Item", "TXMLFutureActionType"),
        node("TXMLFutureActionType",
             {At("Type"), At("MeasureUnit"), Et("Name"), Ei("Amount"), Et("Money"), Et("Cost"), Et("RecoupmentTime"),
              Ed("DateEmployment"), En("Items", "TXMLFutureActionsType")}),
        collection("TXMLResponsiblePersonsType", "Item", "TXMLResponsiblePersoneType"),
        node("TXMLResponsiblePersoneType", {Et("Fio"), Et("Position"), Et("Contacts"), Et("Functions"), Et("Acts")}),
        collection("TXMLPersoneQualificationsType", "Item", "TXMLPersoneQualificationType"),
        node("TXMLPersoneQualificationType",
             {Et("Fio"), Et("Position"), Et("OrganizationInfo"), Et("Course"), Ed("StartDate"), Ed("EndDate"), Et("Document"),
              Et("Qualification")}),
    };
}

}   // namespace

const std::vector<TXmlTypeSpec>& PassportTypes()
{
    static const std::vector<TXmlTypeSpec> types = MakeTypes();
    return types;
}

const std::vector<TXmlListSpec>& PassportLists()
{
    static const std::vector<TXmlListSpec> lists = {
        {"TXMLDepartmentDataTypeList", "TXMLDepartmentDataType"},
        {"TXMLMeasuringYearTypeList", "TXMLMeasuringYearType"},
        {"TXMLInstrumentationTypeList", "TXMLInstrumentationType"},
        {"TXMLDetailInstrumantationTypeList", "TXMLDetailInstrumantationType"},
        {"TXMLConsumptionsTypeList", "TXMLConsumptionsType"},
        {"TXMLParametersTypeList", "TXMLParametersType"},
        {"TXMLBuildingParameterTypeList", "TXMLBuildingParameterType"},
        {"TXMLLinesTypeList", "TXMLLinesType"},
        {"TXMLReactiveTypeList", "TXMLReactiveType"},
        {"TXMLGuidelinesTypeList", "TXMLGuidelinesType"},
    };
    return lists;
}

const TXmlTypeSpec* FindPassportType(const QString& name)
{
    for (const TXmlTypeSpec& type : PassportTypes())
        if (name == QLatin1String(type.Name))
            return &type;
    return nullptr;
}

const TXmlPartSpec* FindPassportPart(const TXmlTypeSpec& type, const QString& name)
{
    for (const TXmlTypeSpec* level = &type; level; level = level->Base ? FindPassportType(QLatin1String(level->Base)) : nullptr)
        for (const TXmlPartSpec& part : level->Parts)
            if (name == QLatin1String(part.Name))
                return &part;
    return nullptr;
}

const TXmlListSpec* FindPassportList(const QString& itemType)
{
    for (const TXmlListSpec& list : PassportLists())
        if (itemType == QLatin1String(list.ItemType))
            return &list;
    return nullptr;
}

}   // namespace powerdoc
