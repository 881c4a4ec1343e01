-- The monitoring results the land-use windows read.

SET TERM ^ ;

-- The results of the enterprise's points of a medium and polygon in a year and period: of one point
-- PNT, or of every point when PNT is null. PFLAG is the monitoring module's own choice of how the
-- results are reduced; the rows kept here are already reduced, so it is not used.
CREATE PROCEDURE CALCMONTREZ (PKODP D_KODP, PREG D_REG, PSREDA SMALLINT, PIDPOL VARCHAR(20), PNT VARCHAR(20),
                              PFLAG SMALLINT, PYEAR INTEGER, PNPER SMALLINT)
RETURNS (NT VARCHAR(20), KODZW VARCHAR(20), NAME_ZW VARCHAR(500), EDIZM VARCHAR(50), VIDPDK VARCHAR(20),
         TEXTPDK VARCHAR(50), PDK DOUBLE PRECISION, RFK DOUBLE PRECISION, SKZW DOUBLE PRECISION,
         MKZW DOUBLE PRECISION)
AS
BEGIN
  FOR SELECT R.NT, R.KODZW, R.NAME_ZW, R.EDIZM, R.VIDPDK, R.TEXTPDK, R.PDK, R.RFK, R.SKZW, R.MKZW
      FROM MONTREZ R
      WHERE R.KODP = :PKODP AND R.REG = :PREG AND R.SREDA = :PSREDA AND R.IDPOL = :PIDPOL
        AND (:PNT IS NULL OR R.NT = :PNT) AND R.YEAR_ = :PYEAR AND R.NPER = :PNPER
      INTO :NT, :KODZW, :NAME_ZW, :EDIZM, :VIDPDK, :TEXTPDK, :PDK, :RFK, :SKZW, :MKZW
  DO
    SUSPEND;
END^

SET TERM ; ^
