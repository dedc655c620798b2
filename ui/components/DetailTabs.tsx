// The tab bar of an expanded row's detail panel; the chosen tab is marked.
export function DetailTabs<T extends string>(props: {
  label: string;
  tabs: readonly (readonly [id: T, label: string])[];
  chosen: T;
  onChoose: (id: T) => void;
}) {
  return (
    <div class="detail-tabs" role="tablist" aria-label={props.label}>
      {props.tabs.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={props.chosen === id}
          onClick={() => props.onChoose(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
