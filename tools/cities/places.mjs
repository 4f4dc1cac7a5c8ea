// Region names for the state texts of the North American city table.
export const US_STATES = {
  AL: 'Alabama', AK: 'Alaska', AZ: 'Arizona', AR: 'Arkansas', CA: 'California', CO: 'Colorado',
  CT: 'Connecticut', DE: 'Delaware', DC: 'District of Columbia', FL: 'Florida', GA: 'Georgia',
  HI: 'Hawaii', ID: 'Idaho', IL: 'Illinois', IN: 'Indiana', IA: 'Iowa', KS: 'Kansas',
  KY: 'Kentucky', LA: 'Louisiana', ME: 'Maine', MD: 'Maryland', MA: 'Massachusetts',
  MI: 'Michigan', MN: 'Minnesota', MS: 'Mississippi', MO: 'Missouri', MT: 'Montana',
  NE: 'Nebraska', NV: 'Nevada', NH: 'New Hampshire', NJ: 'New Jersey', NM: 'New Mexico',
  NY: 'New York', NC: 'North Carolina', ND: 'North Dakota', OH: 'Ohio', OK: 'Oklahoma',
  OR: 'Oregon', PA: 'Pennsylvania', RI: 'Rhode Island', SC: 'South Carolina', SD: 'South Dakota',
  TN: 'Tennessee', TX: 'Texas', UT: 'Utah', VT: 'Vermont', VA: 'Virginia', WA: 'Washington',
  WV: 'West Virginia', WI: 'Wisconsin', WY: 'Wyoming',
};

export const CANADIAN_PROVINCES = {
  '01': 'Alberta', '02': 'British Columbia', '03': 'Manitoba', '04': 'New Brunswick',
  '05': 'Newfoundland and Labrador', '07': 'Nova Scotia', '08': 'Ontario',
  '09': 'Prince Edward Island', '10': 'Quebec', '11': 'Saskatchewan', '12': 'Yukon',
  '13': 'Northwest Territories', '14': 'Nunavut',
};

// The ten Canadian cities of the founding list: large metropolitan centres, one city each,
// all west of 64.7 degrees so that their markers stay on the map.
export const CANADIAN_CITIES = [
  'Toronto', 'Montreal', 'Vancouver', 'Calgary', 'Edmonton', 'Ottawa', 'Winnipeg', 'Quebec',
  'Hamilton', 'Saskatoon',
];

// Bermuda, Puerto Rico and the Caribbean: [country code, city, state text]. All lie west of
// 64.7 degrees, so their markers stay on the map.
export const CARIBBEAN_CITIES = [
  ['BM', 'Hamilton', 'Bermuda'], ['PR', 'San Juan', 'Puerto Rico'], ['PR', 'Ponce', 'Puerto Rico'],
  ['VI', 'Charlotte Amalie', 'U.S. Virgin Islands'], ['DO', 'Santo Domingo', 'Dominican Republic'],
  ['DO', 'Santiago de los Caballeros', 'Dominican Republic'], ['HT', 'Port-au-Prince', 'Haiti'],
  ['JM', 'Kingston', 'Jamaica'], ['CU', 'Havana', 'Cuba'], ['BS', 'Nassau', 'Bahamas'],
];

// Corrections to the data, by country code.
// Places that the data lists as cities but that are districts, townships or whole provinces.
// Ironville, Kentucky carries the figure of its whole district (288,649), not its own.
export const SKIPPED = {
  AE: ['Musaffah'], KH: ['Takeo'], MM: ['Kyain Seikgyi Township'], MY: ['Kampung Baru Subang'],
  NZ: ['Manukau City'], PH: ['Budta', 'Malingao', 'Magugpo Poblacion'], US: ['Ironville'],
  ZA: ['Soweto'],
};
// The capital leads its country's block where the data would bury it under its own districts.
export const LEADING = { GN: 'Conakry', KW: 'Kuwait City', MY: 'Kuala Lumpur', PH: 'Manila' };
// The names by which the cities are known, where the data gives an official long form.
export const RENAMED = {
  GU: { 'Dededo Village': 'Dededo', 'Tamuning-Tumon-Harmon Village': 'Tamuning' },
  MX: { Juarez: 'Ciudad Juarez', 'Leon de los Aldama': 'Leon', 'Acapulco de Juarez': 'Acapulco' },
  PA: { Panama: 'Panama City' },
  US: { 'Washington, D.C.': 'Washington' },
};
