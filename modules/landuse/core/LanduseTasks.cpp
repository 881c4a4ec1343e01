#include "modules/landuse/core/LanduseTasks.h"

#include "modules/landuse/core/LanduseState.h"

#include "shared/data/ModuleSettings.h"

namespace landuse {

namespace {

const QString FormHelp = QStringLiteral("/help/zem_help.chm");
const QString InstructionHelp = QStringLiteral("/help/zem_norm.chm");

QString HelpLink(const QString& file, const QString& topic)
{
    return LS.ModuleFolder + file + (topic.isEmpty() ? QString() : QStringLiteral("`") + topic);
}

TLanduseTask MainWindowTask(int number, const QString& caption, int page)
{
    return {number, TTaskKind::NavigatorWindow, QStringLiteral("ShowLanduseMain"), caption, page,
            QStringLiteral("genplan.htm"), QString(), true};
}

TLanduseTask PassportTask(int number, const QString& opener)
{
    return {number, TTaskKind::PassportPrint, opener, QString(), -1, QString(), QString(), false};
}

}   // namespace

std::optional<TLanduseTask> TaskOfNumber(int number)
{
    const QString farmTopic = QStringLiteral("svezem.htm");
    switch (number) {
    case 1:
        return MainWindowTask(1, QStringLiteral("Сведения о землепользовании. Генеральный план промплощадки"), 0);
    case 3:
        return MainWindowTask(3, QStringLiteral("Сведения о землеотводе"), 1);
    case 4:
        return MainWindowTask(4, QStringLiteral("Временные здания и сооружения при строительстве объекта (стройгенплан)"), 2);
    case 5:
        return MainWindowTask(5, QStringLiteral("Сведения о загрязнении, захламлении, деградации"), 4);
    case 6:
        return MainWindowTask(6, QStringLiteral("Сведения о рекультивации и улучшении плодородия земель"), 3);
    case 2:
        return TLanduseTask{2, TTaskKind::NavigatorWindow, QStringLiteral("ShowLanduseProjects"),
                            QStringLiteral("Проекты землеустройства"), -1, QStringLiteral("prozem.htm"), QString(), false};
    case 7:
        return TLanduseTask{7, TTaskKind::NavigatorWindow, QStringLiteral("ShowLanduse2tp"), QString(), -1,
                            QStringLiteral("genplan.htm"), QStringLiteral("N24.htm"), true};
    case 406:
    case 4061:
        return TLanduseTask{number, TTaskKind::NavigatorWindow, QStringLiteral("ShowLanduseFarm"), QString(), -1,
                            farmTopic, QString(), true};
    case 711:
    case 712:
        return TLanduseTask{number, TTaskKind::NavigatorPrint,
                            number == 711 ? QStringLiteral("PrintFarmTable46") : QStringLiteral("PrintFarmTable47"),
                            QString(), -1, farmTopic, QString(), true};
    case 407:
    case 4071:
        return TLanduseTask{number, TTaskKind::NavigatorWindow, QStringLiteral("ShowLanduseForest"), QString(), -1,
                            QString(), QString(), true};
    case 731:
        return TLanduseTask{731, TTaskKind::NavigatorPrint, QStringLiteral("PrintForest"), QString(), -1, QString(),
                            QString(), true};
    case 751:
        return PassportTask(751, QStringLiteral("PrintPassportTable71"));
    case 752:
        return PassportTask(752, QStringLiteral("PrintPassportTable72"));
    case 753:
        return PassportTask(753, QStringLiteral("PrintPassportTable73"));
    case 754:
        return PassportTask(754, QStringLiteral("PrintPassportTable74"));
    default:
        return std::nullopt;
    }
}

TNavigatorSettings NavigatorSettingsOfTask(const TLanduseTask& task, const QString& callerKodp)
{
    TNavigatorSettings settings;
    settings.Region = CurRegion;
    settings.User = HostUserName;
    settings.glUser = LS.WindowsUser;
    settings.Factory = callerKodp;
    settings.RegionFilterStr = GetRegionFilterString();
    settings.VILLAGE = Village;
    settings.MaxFetch = MaxFetch;
    if (task.SetsYear && CurYear != 0)
        settings.Year = QString::number(CurYear);
    settings.Help_Form = HelpLink(FormHelp, task.HelpForm);
    settings.Help_Instruction = HelpLink(InstructionHelp, task.HelpInstruction);
    settings.TableBird = LanduseSetting(QStringLiteral("TableBird"));
    settings.BirdFac = LanduseSetting(QStringLiteral("BirdFac"));
    settings.BirdField = LanduseSetting(QStringLiteral("BirdField"));
    settings.BirdUField = LanduseSetting(QStringLiteral("BirdUField"));
    return settings;
}

}   // namespace landuse
