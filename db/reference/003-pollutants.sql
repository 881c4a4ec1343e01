-- Air pollutants by their national codes, linked to the substances of the common list by CAS number.

INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0303', 'Аммиак', '7664-41-7');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0322', 'Серная кислота (по молекуле H2SO4)', '7664-93-9');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0349', 'Хлор', '7782-50-5');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0402', 'Бутан', '106-97-8');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0410', 'Метан', '74-82-8');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0602', 'Бензол', '71-43-2');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0703', 'Бенз/а/пирен', '50-32-8');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('0621', 'Метилбензол (Толуол)', '108-88-3');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('1052', 'Метанол', '67-56-1');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('1061', 'Этанол', '64-17-5');
INSERT INTO KLZAV (KDZV, NAMEK, CAS) VALUES ('1401', 'Пропан-2-он (Ацетон)', '67-64-1');
