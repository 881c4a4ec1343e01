-- Domains: one per recurring concept, so that columns of the same meaning share type and width.

CREATE DOMAIN D_ID AS BIGINT;               -- row identifier from the sequence GEN_GENID
CREATE DOMAIN D_KODP AS VARCHAR(18);        -- enterprise (nature user) code
CREATE DOMAIN D_REG AS VARCHAR(12);         -- region code, down to the settlement level
CREATE DOMAIN D_OKATO AS VARCHAR(11);       -- territory code (OKATO)
CREATE DOMAIN D_INN AS VARCHAR(12);         -- taxpayer number
CREATE DOMAIN D_KPP AS VARCHAR(9);          -- tax registration reason code
CREATE DOMAIN D_YEAR AS SMALLINT;           -- year (0 for rows kept once per enterprise)
CREATE DOMAIN D_MONEY AS NUMERIC(18, 2);    -- amount of money in roubles
CREATE DOMAIN D_FLAG AS SMALLINT;           -- yes (1) or no (0)
