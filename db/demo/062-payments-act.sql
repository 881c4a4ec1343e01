-- The official who signs the reconciliation acts of the demo region's authority (the act by the
-- 2019 order names the KOMDATAD row of KOD 1 that shares its authority's ID).
INSERT INTO KOMDATAD (ID, KOD, REG, FIO, DOLJ)
  VALUES (900130, 1, '50', 'Смирнов Алексей Викторович', 'Руководитель департамента');
