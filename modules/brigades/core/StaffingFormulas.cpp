/*
 * Looks up ready-made formula text by equation number for a caller that draws it. The text is
 * handed over as it stands: nothing here parses it or computes with it, so a caption has to be
 * kept in step with the calculation by hand. The table is built once and then only read, so calls
 * can come in any order.
 */
#include "modules/brigades/core/StaffingFormulas.h"

#include <QHash>

namespace brigadeplan {

// Any integer may be asked for. A number outside the table, such as 0, 33 or 41, takes the same
// path as a known one and ends in an empty string, so the caller needs no range check.
QString StaffingFormulaCaption(int equation)
{
    // Filled on the first call and shared by later ones. The raw strings need the delimiter f
    // because the captions contain a closing parenthesis followed by a quote, which would end a
    // plain raw string early. Key and printed number are separate: entry 16 carries (16) in its
    // own text, so renumbering means changing both. Entries 25 to 28 are four formulas with the
    // same left side, S_пож.
    static const QHash<int, QString> captions{
        {1, QStringLiteral(R"f(S_пом=S_зас+Summa(Summa(S_ij,i=1,(N_этj-1)),j=1,N_зд)-S_String(н.пом)*String(",  (1)"))f")},
        {2, QStringLiteral(R"f(S_тер=S_пред-S_зас+S_String(н.тер)*String(",  (2)"))f")},
        {3, QStringLiteral(R"f(t_пом=(t_м*S_пом/S_1)*String(",  (3)"))f")},
        {4, QStringLiteral(R"f(t_тер=(t_м*S_тер/S_2)*String(",    (4)"))f")},
        {5, QStringLiteral(R"f(S_k=Summa(S_ik,i=1,m)*String(",  (5)"))f")},
        {6, QStringLiteral(R"f(V_ПБ=(Summa(S_k*q_пбк*P_пбk,k=1,N_пб)*.Summa(m_пбк,k=1,N))//(Summa(S_k,k=1,N))*String(",  (6)"))f")},
        {7, QStringLiteral(R"f(V_ОР=(Summa(m_opk*q_opk*P_opk,k=1,N_op))*String(",  (7)"))f")},
        {8, QStringLiteral(R"f(V_A=(Summa(m_ak*q_ak*P_ak,k=1,N_a))*String(",  (8)"))f")},
        {9, QStringLiteral(R"f(V_Т=(q_тер*P_тер)*String(",  (9)"))f")},
        {10, QStringLiteral(R"f(М_ПБ=Summa(m_пбk,k=1,N_ПБ)*String(",  (10)"))f")},
        {11, QStringLiteral(R"f(V_minПБ=(12*.M_ПБ)*String(",  (11)"))f")},
        {12, QStringLiteral(R"f(М_OP=Summa(m_opk,k=1,N_OP)*String(",  (12)"))f")},
        {13, QStringLiteral(R"f(V_minOP=(12*.M_OP)*String(",  (13)"))f")},
        {14, QStringLiteral(R"f(М_A=Summa(m_ak,k=1,N_a)*String(",  (14)"))f")},
        {15, QStringLiteral(R"f(V_minA=(8*.M_A)*String(",  (15)"))f")},
        {16, QStringLiteral(R"f(K_пом=(1/(М_ПБ+М_ОР+М_А))*!(М_ПБ*(V_ПБ/V_minПБ)+М_ОР*(V_ОР/V_minОР)+М_А*(V_А/V_minА))*String(",  (16)"))f")},
        {17, QStringLiteral(R"f(K_тер=(V_Т/V_minТ)*String(",  (17)"))f")},
        {18, QStringLiteral(R"f(t_ППР=K_док*(К_пом*t_пом+K_тер*t_тер)*String(",  (18)"))f")},
        {19, QStringLiteral(R"f(N_k=[K_смk*P_смk*(t_ППР/t_смk)]*String(",  (19)"))f")},
        {20, QStringLiteral(R"f(K_смk=(T_String(пред,k)/T_String(проф,k))*String(", (20)"))f")},
        {21, QStringLiteral(R"f(N_см=((T_раб+T_отд)/T_раб)*String(",  (21)"))f")},
        {22, QStringLiteral(R"f(N_ЛС=[K_рез*Summa(N_k,k=1,N_см)]*String(",  (22)"))f")},
        {23, QStringLiteral(R"f(t_сл=((60*.l)/nu_сл)*String(",  (23)"))f")},
        {24, QStringLiteral(R"f(t_нач=(t_об+t_с+t_сб+t_сл+t_р)*String(",  (24)"))f")},
        {25, QStringLiteral(R"f(S_пож=(pi*.!(nu_л*.t_нач)^2)*String(",  (25)"))f")},
        {26, QStringLiteral(R"f(S_пож=(a*.n*.nu_л*.t_нач)*String(",  (26)"))f")},
        {27, QStringLiteral(R"f(S_пож=(rho*.g/psi)*.[1-exp!(-(psi*.t_нач/(rho*.h)))]*String(",  (27)"))f")},
        {28, QStringLiteral(R"f(S_пож=(f_p*.V)*String(",  (28)"))f")},
        {29, QStringLiteral(R"f(V=(G_H/3600)*.t_зак*String(",  (29)"))f")},
        {30, QStringLiteral(R"f(Q_тр=(S_пож*.J_ТР)*String(",  (30)"))f")},
        {31, QStringLiteral(R"f(N_СТ=(!(Q_ТР+Q_З)//q_СТ)*String(",  (31)"))f")},
        {32, QStringLiteral(R"f(N_ЛСТ=(k*.N_СТ)*String(",  (32)"))f")},
        {34, QStringLiteral(R"f(N_ПА=[(summa(N_СТk,k)*.q_CTk)/(0.8*Q_П)]*String(",  (34)"))f")},
        {35, QStringLiteral(R"f(W_String(A,B)=(Q_H*psi*S_пож*eta)*String(",  (35)"))f")},
        {36, QStringLiteral(R"f(W_C=(Q_H*V_г*rho_г*eta)*String(",  (36)"))f")},
        {37, QStringLiteral(R"f(l_норм=(k*.epsilon_i*.W_i)*String(",  (37)"))f")},
        {38, QStringLiteral(R"f(N_АП=[l_норм//l_ПА]*String(",  (38)"))f")},
        {39, QStringLiteral(R"f(N_ЛС=[(K_рез*!(N_ЛСТ+N_ПА+N_СТ)*N_СМ)]*String(",  (39)"))f")},
        {40, QStringLiteral(R"f(N_ИЛС=(N_проф+N_опер+N_од)*String(",  (40)"))f")},
    };
    // value() returns a default QString for an absent key and adds no entry to the table.
    return captions.value(equation);
}

}   // namespace brigadeplan
