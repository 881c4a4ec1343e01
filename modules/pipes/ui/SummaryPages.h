#pragma once
// The read-only pages of a pipeline and of its section that the sections window and the emergency
// summary window show beside their calculations.

class QScrollArea;
class QWidget;
class TDataSource;

namespace pipes {

// "Общие сведения об объекте": registration number and date, commissioning date and the owner
// (SKODP) of the pipeline.
QWidget* BuildPipelinePage(QWidget* parent, TDataSource* pipeline);
// "Характеристика объекта /участка трубопровода/": the section's characteristics and the panel
// "Профиль трассы и место аварии" whose scroll box takes the route profile.
QWidget* BuildSectionPage(QWidget* parent, TDataSource* section, QWidget** profilePanel, QScrollArea** profileBox);
// The section page's fields for the width it has: below 681 pixels each caption stands over its
// field (compact), otherwise beside it.
void ArrangeSectionPage(QWidget* page, int width);

}   // namespace pipes
