// What a planning page shows until its first answer: "Loading...", or why it could not load.
export function LoadingOrFailure(props: { failure: string | null }) {
  return (
    <p class={props.failure ? 'plan-empty negative' : 'plan-empty'}>
      {props.failure ?? 'Loading...'}
    </p>
  );
}
