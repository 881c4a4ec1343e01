-- What the waste module's prints show of the demo: the capacity of its two disposal sites (m3) and the
-- waste of its disposal limit under its code by the federal classification catalogue.

UPDATE POLIGONS SET CAPACITY = 380000 WHERE ID = 88501;
UPDATE POLIGONS SET CAPACITY = 25000 WHERE ID = 906361;
UPDATE LIMIT_PHSV SET KTV786 = '30531101424' WHERE ID = 88511;
