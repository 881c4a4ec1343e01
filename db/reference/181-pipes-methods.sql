-- The pipelines module's methods in the accident register, with the tasks of its Show that open
-- them and the library that holds them.
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (61, 'Вид аварии и максимальный объем разлива нефти', 'Приказ МПР России от 05.06.2002 г. № 343', 0, 0,
          'PIPES.DLL', 1001, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (62, 'Масса и объем разлива нефти по методике 1996 г.',
          'Методика определения ущерба окружающей природной среде при авариях на магистральных нефтепроводах', 0, 0,
          'PIPES.DLL', 1003, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (63, 'Истечение нефти из поврежденного нефтепровода',
          'Методика определения ущерба окружающей природной среде при авариях на магистральных нефтепроводах', 0, 0,
          'PIPES.DLL', 1005, 0);
-- The calculation by the pipeline's sections: the register keeps its totals under the kinds 1117
-- (the outflow of oil) and 1118 (the summary of emergencies), the methods 118 and 119.
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (118, 'Количество нефти, вылившейся из нефтепровода при аварии, по участкам',
          'Методика определения ущерба окружающей природной среде при авариях на магистральных нефтепроводах', 0, 0,
          'PIPES.DLL', 1026, 0);
INSERT INTO HELDRA_METODICS (ID, NAME, NMD, SECTION, MTYPE, LIB, TASK, LABEL)
  VALUES (119, 'Сводные данные по ЧС по участкам трубопровода',
          'Методика определения ущерба окружающей природной среде при авариях на магистральных нефтепроводах', 0, 0,
          'PIPES.DLL', 1027, 0);
