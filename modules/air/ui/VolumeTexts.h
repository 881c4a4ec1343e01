#pragma once
// The free texts of the volume of permissible emissions (table TEXT, one per year, enterprise,
// text number and region): the annotation, the contents, the characteristic of the technology,
// the introduction and the list of literature. Some start from the default text of their number.

#include "modules/air/core/PermissibleNorms.h"

#include "shared/forms/EditText.h"

class QLabel;

// What distinguishes one text part from another.
struct TVolumeTextKind
{
    QString caption;
    int id = 0;
    QString templateName;
    TDefaultText defaultText = TDefaultText::Never;
    QString title;              // the title panel shown while docked; none when empty
    bool yearOfModule = false;  // the module's year instead of 0
};

class TVolumeTextForm : public TEditTextForm
{
    Q_OBJECT

public:
    TVolumeTextForm(QObject* caller, const TVolumeTextKind& kind);

    const TVolumeTextKind Kind;
    QLabel* TitlePanel;

    int TextYear() const;

protected:
    void DockedModeChanged(bool docked) override;

private:
    void takeDefaultText();
};

class TAnnotacForm final : public TVolumeTextForm
{
    Q_OBJECT
public:
    explicit TAnnotacForm(QObject* caller);
};

class TSodForm final : public TVolumeTextForm
{
    Q_OBJECT
public:
    TSodForm(QObject* caller, int id);
};

class TKrHarTPForm final : public TVolumeTextForm
{
    Q_OBJECT
public:
    explicit TKrHarTPForm(QObject* caller);
};

class TVvedPDVForm final : public TVolumeTextForm
{
    Q_OBJECT
public:
    explicit TVvedPDVForm(QObject* caller);
};

class TLitPDVForm final : public TVolumeTextForm
{
    Q_OBJECT
public:
    explicit TLitPDVForm(QObject* caller);
};
