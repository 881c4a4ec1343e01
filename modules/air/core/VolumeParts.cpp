/*
 * Holds a fixed table of document parts and answers what choosing a part does. MakeParts builds
 * the table once, VolumeParts hands out that single copy, and FindVolumePart searches it by
 * number. VolumePartAction then picks one of the part's two actions, depending on whether the
 * enterprise has subdivisions. The table's order is the order of display and is unrelated to the
 * part numbers, so a part must be looked up by number and not by position.
 */
#include "modules/air/core/VolumeParts.h"

namespace {

using K = TVolumeActionKind;

// These helpers keep the table rows short. Each fills only the fields its kind uses: a form number
// for Host, a template name for the printing kinds, neither for a window.
TVolumeAction Window() { return {K::Window, {}, 0}; }
TVolumeAction Print(const char* name) { return {K::Print, QString::fromLatin1(name), 0}; }
// Without an argument the template name stays empty, which marks a list whose part brings its own
// print.
TVolumeAction List(const char* name = "") { return {K::SubdivisionList, QString::fromLatin1(name), 0}; }
TVolumeAction Host(int form) { return {K::HostForm, {}, form}; }
TVolumeAction Pollutants(const char* name) { return {K::PollutantList, QString::fromLatin1(name), 0}; }
TVolumeAction None() { return {}; }

// Part numbers must stay unique, because FindVolumePart returns the first match. Parts flagged as
// in the group follow the VolumeGroupNode row, so a new child belongs after it.
std::vector<TVolumePart> MakeParts()
{
    // Both pairs run in the order without, then with subdivisions: first the icons, then the
    // actions. Part 13 therefore goes from icon 8 and a window to icon 7 and a print of
    // Table32vSV.dbr.
    const auto part = [](int number, const char* text, int without, int with, bool inGroup, TVolumeAction alone,
                         TVolumeAction withSubdivisions) {
        return TVolumePart{number, QString::fromUtf8(text), without, with, inGroup, alone, withSubdivisions};
    };
    return {
        part(1, "Титульный лист", 8, 8, false, None(), None()),
        part(2, "Сведения о разработчике", 8, 8, false, Window(), Window()),
        part(3, "Аннотация", 8, 8, false, Window(), Window()),
        part(5, "Введение", 8, 8, false, Window(), Window()),
        part(4, "Содержание", 8, 8, false, Window(), Window()),
        part(6, "Общие сведения о природопользователе", 7, 7, false, Print("obsvedpr.dbr"), Print("obsvedpr.dbr")),
        part(21, "Квоты по выбросам ЗВ в атмосферу", 8, 8, false, Window(), Window()),
        part(18, "Метеорологические характеристики и коэффициенты (табл.3.4)", 8, 8, false, Window(), List("meteohar.dbr")),
        part(17, "Расчет выбросов ЗВ по данным инструментальных замеров", 7, 7, false, Print("instrzam.dbr"),
             Print("instrzam.dbr")),
        part(9, "Краткая характеристика технологии производства", 8, 8, false, Window(), Window()),
        part(VolumeGroupNode, "Характеристика предприятия как источника загрязнения атмосферы", 6, 6, false, None(), None()),
        part(44, "Перечень ЗВ, выбрасываемых в атмосферу  (табл.3.1)", 7, 7, true, Pollutants("TA31.dbr"),
             Pollutants("TA31.dbr")),
        part(45, "Перечень ЗВ, выбрасываемых в атмосферу  (табл.3.1) (проект)", 7, 9, true, Host(3310), None()),
        part(12, "Перечень ЗВ (по площадкам), выбрасываемых в атмосферу  (табл.3.1)", 7, 8, true, Pollutants("TA31Pl.dbr"),
             List()),
        part(49, "Вещества с показателем опасности выбросов", 7, 9, true, Host(3280), None()),
        part(47, "Вещества и источники не подлежащие нормированию", 7, 9, true, Host(3250), None()),
        part(13, "Перечень источников залповых выбросов (табл.3.2)", 8, 7, true, Window(), Print("Table32vSV.dbr")),
        part(19, "Источники, дающие наибольший вклад в загрязнение атмосферы (табл.3.5.)", 8, 8, true, Window(), List()),
        part(50, "Определение перечня ЗВ подлежащих нормированию", 7, 9, true, Host(3290), None()),
        part(22, "План мероприятий по снижению выбросов для достижения нормативов ПДВ (табл.3.7.)", 8, 7, true, Window(),
             Print("B309.dbr")),
        part(20, "Нормативы выбросов ЗВ на СП и срок достижения ПДВ (табл.3.6)", 8, 8, true, Window(), List()),
        part(15, "Нормативы, лимиты выбросов", 8, 8, true, Window(), List("B305_1.dbr")),
        part(46, "Нормативы, лимиты выбросов (проект)", 7, 9, true, Host(3240), Host(3240)),
        part(11, "Параметры выбросов ЗВ в атмосферу  (табл.2.3)", 8, 9, true, Host(3230), None()),
        part(14, "Параметры выбросов ЗВ в атмосферу  (табл.3.3)", 7, 8, true, Print("parvubr.dbr"), List("parvubr.dbr")),
        part(23, "Мероприятия по регулированию выбросов в периоды НМУ (табл.3.8., табл.3.9.)", 8, 8, true, Window(), List()),
        part(VolumeWeatherCharacteristics, "Характеристика выбросов ЗВ в периоды НМУ (табл.3.9.)", 1, 1, true, None(), None()),
        part(24, "Определение категории источника выброса и ЗВ в источнике (табл.3.10.1)", 8, 8, true, Window(),
             List("CatIst.dbr")),
        part(25, "План-график контроля за соблюдением нормативов ПДВ (табл.3.10.2.)", 7, 8, true, Print("GrContr.dbr"),
             List("GrContr.dbr")),
        part(48, "План-график контроля за соблюдением нормативов ПДВ (проект)", 7, 9, true, Host(3270), None()),
        part(7, "Определение категории опасности предприятия (табл.2.4.)", 8, 8, true, {K::ModalWindow, {}, 0},
             {K::ModalWindow, {}, 0}),
        part(28, "Список литературы", 8, 8, false, Window(), Window()),
        part(29, "Карты рассеивания", 8, 8, false, Window(), Window()),
        part(VolumeMethods, "Методики расчета", 8, 8, false, Window(), Window()),
    };
}

}   // namespace

// The table is built on the first call and is constant afterwards, so references to it and
// pointers from FindVolumePart remain valid while the program runs.
const std::vector<TVolumePart>& VolumeParts()
{
    static const std::vector<TVolumePart> parts = MakeParts();
    return parts;
}

// The group node can be found too, under -1, so a non-null result does not mean the part has an
// action.
const TVolumePart* FindVolumePart(int number)
{
    for (const TVolumePart& part : VolumeParts())
        if (part.number == number)
            return &part;
    return nullptr;
}

// Part 12 gives the pollutant list with TA31Pl.dbr when subdivisions is false, and the list of
// subdivisions with no template when it is true. An unknown number gets a default action of kind
// Nothing.
TVolumeAction VolumePartAction(int number, bool subdivisions)
{
    const TVolumePart* part = FindVolumePart(number);
    if (!part)
        return {};
    return subdivisions ? part->with : part->without;
}

QString VolumePartText(const TVolumePart& part, bool subdivisions)
{
    // The table holds only the wording without subdivisions, so code that shows part.text directly
    // would miss this second name of part 9.
    if (part.number == 9 && subdivisions)
        return QStringLiteral("Характеристика выбросов ЗВ в атмосферу и загрязнение воздуха");
    return part.text;
}
