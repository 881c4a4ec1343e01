-- Codes of products by the classifications the products reference offers: OKP, OKPD2 and TN VED.

INSERT INTO OKP (KOD, NAME) VALUES ('214110', 'Аммиак синтетический');
INSERT INTO OKP (KOD, NAME) VALUES ('212110', 'Кислота азотная неконцентрированная');
INSERT INTO OKP (KOD, NAME) VALUES ('214310', 'Селитра аммиачная');
INSERT INTO OKP (KOD, NAME) VALUES ('211411', 'Водород технический');

INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.10.110', 'Аммиак безводный');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.10.120', 'Аммиак в водном растворе');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.10.210', 'Кислота азотная');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.32.000', 'Нитрат аммония');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.11.11.110', 'Водород');

INSERT INTO KLTNVED (KOD, NAME) VALUES ('2814100000', 'Аммиак безводный');
INSERT INTO KLTNVED (KOD, NAME) VALUES ('2814200000', 'Аммиак в водном растворе');
INSERT INTO KLTNVED (KOD, NAME) VALUES ('2808000000', 'Кислота азотная; кислоты сульфоазотные');
INSERT INTO KLTNVED (KOD, NAME) VALUES ('3102300000', 'Нитрат аммония');
